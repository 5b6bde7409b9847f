#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace brenvala::ui::kit {

// One undo offer: the strip's text and the action that restores. Offers compare by
// identity; each gets the next id of a process-wide counter (the first is 1).
class Ongedaan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Offer an undo through LocalOngedaan.bied")
    Q_PROPERTY(QString teks READ teks CONSTANT)
    Q_PROPERTY(qint64 id READ id CONSTANT)

public:
    // How long an offer stays on screen.
    static constexpr qint64 ONGEDAAN_MS = 6000;

    Ongedaan(QString teks, std::function<void()> actie, QObject *parent = nullptr);

    QString teks() const { return m_teks; }
    qint64 id() const { return m_id; }
    const std::function<void()> &actie() const { return m_actie; }

    // Runs the restoring action.
    Q_INVOKABLE void voerUit();

private:
    QString m_teks;
    std::function<void()> m_actie;
    qint64 m_id;
};

// Where a screen hands an undo offer to the shell. The shell listens to `aangebied`;
// with no shell listening an offer is dropped.
class LocalOngedaan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qint64 ongedaanMs READ ongedaanMs CONSTANT)

public:
    static LocalOngedaan *instance();
    static LocalOngedaan *create(QQmlEngine *, QJSEngine *);

    static qint64 ongedaanMs() { return Ongedaan::ONGEDAAN_MS; }

    // Offers an undo whose action is a JS function; returns the offer.
    Q_INVOKABLE brenvala::ui::kit::Ongedaan *bied(const QString &teks, const QJSValue &actie);
    // Offers an undo made in C++; the offer is kept alive by this object.
    void bied(Ongedaan *ongedaan);

signals:
    void aangebied(brenvala::ui::kit::Ongedaan *ongedaan);

private:
    LocalOngedaan() = default;
    QList<QPointer<Ongedaan>> m_onlangs;
};

} // namespace brenvala::ui::kit
