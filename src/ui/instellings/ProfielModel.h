#pragma once

#include "stores/Profiel.h"
#include "ui/skerm/SkermStoor.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace brenvala::ui::instellings {

// The payment-profile form: the ten fields as typed (each cleaned by its input rule on
// every edit), the two checks, the profile a save hands on and the preview of the
// payment lines the table sees. It stores nothing; `stoorGevra` carries the profile.
class ProfielModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route table")

    Q_PROPERTY(bool eersteKeer READ eersteKeer CONSTANT)
    Q_PROPERTY(QString naam READ naam NOTIFY veranderd)
    Q_PROPERTY(QString van READ van NOTIFY veranderd)
    Q_PROPERTY(QString selfoon READ selfoon NOTIFY veranderd)
    Q_PROPERTY(QString bank READ bank NOTIFY veranderd)
    Q_PROPERTY(QString rekeninghouer READ rekeninghouer NOTIFY veranderd)
    Q_PROPERTY(QString rekeningnommer READ rekeningnommer NOTIFY veranderd)
    Q_PROPERTY(QString takkode READ takkode NOTIFY veranderd)
    Q_PROPERTY(bool deelBank READ deelBank NOTIFY veranderd)
    Q_PROPERTY(QString payshap READ payshap NOTIFY veranderd)
    Q_PROPERTY(QString betaalskakel READ betaalskakel NOTIFY veranderd)
    Q_PROPERTY(bool payshapGeldig READ payshapGeldig NOTIFY veranderd)
    Q_PROPERTY(bool skakelGeldig READ skakelGeldig NOTIFY veranderd)
    Q_PROPERTY(bool kanStoor READ kanStoor NOTIFY veranderd)
    Q_PROPERTY(QStringList banke READ banke CONSTANT)
    Q_PROPERTY(int gekiesBank READ gekiesBank NOTIFY veranderd)
    Q_PROPERTY(bool vryBank READ vryBank NOTIFY veranderd)
    Q_PROPERTY(QString vryBankTeks READ vryBankTeks NOTIFY veranderd)
    Q_PROPERTY(QString houerWenk READ houerWenk NOTIFY veranderd)
    Q_PROPERTY(QStringList voorskou READ voorskou NOTIFY veranderd)
    Q_PROPERTY(bool wysUitvee READ wysUitvee NOTIFY veranderd)

public:
    // `gestoor`: the profile as stored; `eersteKeer`: opened on the way to another route.
    ProfielModel(Profiel gestoor, bool eersteKeer, skerm::SkermStoor stoor = {}, QObject *parent = nullptr);

    // The last chip: a bank that is not listed.
    static const QString ANDER;
    // The fixed reference the preview shows.
    static const QString VOORBEELD_VERWYSING;

    bool eersteKeer() const { return m_eersteKeer; }
    QString naam() const { return m_vorm.naam; }
    QString van() const { return m_vorm.van; }
    QString selfoon() const { return m_vorm.selfoon; }
    QString bank() const { return m_vorm.bank; }
    QString rekeninghouer() const { return m_vorm.rekeninghouer; }
    QString rekeningnommer() const { return m_vorm.rekeningnommer; }
    QString takkode() const { return m_vorm.takkode; }
    bool deelBank() const { return m_vorm.deelBank; }
    QString payshap() const { return m_vorm.payshap; }
    QString betaalskakel() const { return m_vorm.betaalskakel; }
    bool payshapGeldig() const;
    bool skakelGeldig() const;
    bool kanStoor() const;
    // The profile a save hands on: names trimmed, numbers reduced to digits, an invalid
    // PayShap ID or link left out.
    Profiel konsep() const;
    QStringList banke() const;
    // The selected chip's index in `banke`, -1 for none.
    int gekiesBank() const;
    bool vryBank() const;
    QString vryBankTeks() const;
    QString houerWenk() const;
    QStringList voorskou() const;
    bool wysUitvee() const;

    // Each takes the field's whole new text and keeps what its input rule lets through.
    Q_INVOKABLE void stelNaam(const QString &t);
    Q_INVOKABLE void stelVan(const QString &t);
    Q_INVOKABLE void stelSelfoon(const QString &t);
    Q_INVOKABLE void stelVryBank(const QString &t);
    Q_INVOKABLE void stelRekeninghouer(const QString &t);
    Q_INVOKABLE void stelRekeningnommer(const QString &t);
    Q_INVOKABLE void stelTakkode(const QString &t);
    Q_INVOKABLE void stelDeelBank(bool aan);
    Q_INVOKABLE void stelPayshap(const QString &t);
    Q_INVOKABLE void stelBetaalskakel(const QString &t);
    // A chip: a listed bank fills in its branch code; the last chip clears it.
    Q_INVOKABLE void kiesBank(int indeks);

    Q_INVOKABLE void stoor();
    Q_INVOKABLE void veeUit() { emit veeUitGevra(); }
    Q_INVOKABLE void terug() { emit terugGevra(); }

signals:
    void veranderd();
    void stoorGevra(const brenvala::Profiel &p);
    void veeUitGevra();
    void terugGevra();

private:
    void werk(Profiel nuut);

    Profiel m_gestoor;
    Profiel m_vorm;
    bool m_eersteKeer;
    skerm::SkermStoor m_stoor;
};

// The profile row of the settings screen: avatar letter, name line and what the profile
// lacks or which account it holds.
struct ProfielRyTekste {
    QString letter;
    QString naam;
    QString tweede;
};
ProfielRyTekste profielRy(const Profiel &p);

} // namespace brenvala::ui::instellings
