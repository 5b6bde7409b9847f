#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brenvala {
class SplitStore;
}

namespace brenvala::ui::gas {

// The join screen: the table this phone has joined, if any, and the ways to join one.
// Leaving goes through the split store after the confirmation; every other choice
// leaves through the signals.
class SluitAanModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")
    Q_PROPERTY(bool aangesluit READ aangesluit NOTIFY veranderd)
    Q_PROPERTY(QString kaartTitel READ kaartTitel NOTIFY veranderd)
    Q_PROPERTY(QString kaartReel READ kaartReel NOTIFY veranderd)
    Q_PROPERTY(bool bevestigOop READ bevestigOop NOTIFY bevestigOopChanged)

public:
    explicit SluitAanModel(SplitStore &split, QObject *parent = nullptr);

    bool aangesluit() const;
    QString kaartTitel() const;
    QString kaartReel() const;
    bool bevestigOop() const { return m_bevestigOop; }

    Q_INVOKABLE void skandeer() { emit skandeerGevra(); }
    Q_INVOKABLE void plak() { emit plakGevra(); }
    Q_INVOKABLE void voortgaan() { emit voortgaanGevra(); }
    Q_INVOKABLE void terug() { emit terugGevra(); }
    // The leave link, then the confirmation's two ways out.
    Q_INVOKABLE void verlaat();
    Q_INVOKABLE void bevestigVerlaat();
    Q_INVOKABLE void kanselleer();

signals:
    void veranderd();
    void bevestigOopChanged();
    void skandeerGevra();
    void plakGevra();
    void voortgaanGevra();
    void terugGevra();

private:
    void stelOop(bool oop);

    SplitStore &m_split;
    bool m_bevestigOop = false;
};

} // namespace brenvala::ui::gas
