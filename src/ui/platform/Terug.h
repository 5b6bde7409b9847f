#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::platform {

// One handler of the back action (Esc, the mouse's back button): while `aktief`, the
// last one made of those active gets it. The root screen's handler pops the route; a
// screen laid over it (the tour) registers its own after it and so goes first.
class TerugHanteerder : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool aktief READ aktief WRITE setAktief NOTIFY aktiefChanged)

public:
    explicit TerugHanteerder(QObject *parent = nullptr);
    ~TerugHanteerder() override;

    bool aktief() const { return m_aktief; }
    void setAktief(bool v);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void aktiefChanged();
    void terug();

private:
    bool m_aktief = true;
    bool m_klaar = false;
};

// The one back dispatcher. Dialogs and the share panel take Esc before it (they hold
// the focus or a shortcut); what reaches it goes to the handler on top.
class TerugStuurder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool moontlik READ moontlik NOTIFY moontlikChanged)

public:
    static TerugStuurder &instance();
    static TerugStuurder *create(QQmlEngine *, QJSEngine *);

    // Hands the back action to the active handler on top; false when none takes it.
    Q_INVOKABLE bool stuur();
    bool moontlik() const;

signals:
    void moontlikChanged();

private:
    friend class TerugHanteerder;
    TerugStuurder() = default;
    void voegBy(TerugHanteerder *h);
    void haalWeg(TerugHanteerder *h);
    QList<TerugHanteerder *> m_hanteerders;
};

// Makes the window's system parts (the palette Qt's own dialogs and controls read) follow
// the app's theme: `donker` is the theme in force.
class StelselBalke : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool donker READ donker WRITE setDonker NOTIFY donkerChanged)

public:
    explicit StelselBalke(QObject *parent = nullptr);
    bool donker() const { return m_donker; }
    void setDonker(bool v);

signals:
    void donkerChanged();

private:
    void pasToe();
    bool m_donker = false;
    bool m_gestel = false;
};

} // namespace brenvala::ui::platform
