#pragma once

#include "core/geld/BtwInstelling.h"
#include "core/geld/Taal.h"
#include "core/lewendig/LewendigeTafel.h"
#include "core/split/SettledBill.h"
#include "shell/Keuses.h"
#include "shell/Opdatering.h"
#include "shell/Roetes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <QCoroTask>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace brenvala {

class AppToestand;
class HistoryStore;
class LewendigStore;
class ProfielStore;
class SplitStore;
class Toestel;
class Voorkeure;
struct Profiel;

// What the composition root configures for the shell.
struct AppOpstelling {
    QString oorsprong;        // product web origin; empty: the one in force (webOorsprong)
    QString ontwikkelaarEpos; // where crash reports are mailed
    Stelsel stelsel = Stelsel::LINUX;
};

// The root screen's state and logic: the settings, the back stack and its kept screen
// state, the route callbacks, the message intake, the dialogs and their queue, the
// live-table loop and the update gate. QML only lays it out. Main thread only.
class AppBeheer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList stapel READ stapel NOTIFY stapelChanged)
    Q_PROPERTY(QString roete READ roete NOTIFY stapelChanged)
    Q_PROPERTY(bool terugMoontlik READ terugMoontlik NOTIFY stapelChanged)
    Q_PROPERTY(QString tema READ tema NOTIFY temaChanged)
    Q_PROPERTY(int modus READ modusInt NOTIFY modusChanged)
    Q_PROPERTY(int uitleg READ uitlegInt NOTIFY uitlegChanged)
    Q_PROPERTY(int tuisUitleg READ tuisUitlegInt NOTIFY uitlegChanged)
    Q_PROPERTY(int btwBp READ btwBp NOTIFY btwChanged)
    Q_PROPERTY(bool btwIngesluit READ btwIngesluit NOTIFY btwChanged)
    Q_PROPERTY(bool lewendig READ lewendig NOTIFY lewendigChanged)
    Q_PROPERTY(bool opdateringKyk READ opdateringKyk NOTIFY opdateringKykChanged)
    Q_PROPERTY(QString ongedaanTeks READ ongedaanTeks NOTIFY ongedaanChanged)
    Q_PROPERTY(qint64 ongedaanId READ ongedaanId NOTIFY ongedaanChanged)
    Q_PROPERTY(QVariantMap tafelStatus READ tafelStatus NOTIFY tafelStatusChanged)
    // Dialogs, each with its condition and finished texts.
    Q_PROPERTY(bool foutverslagOop READ foutverslagOop NOTIFY dialoeChanged)
    Q_PROPERTY(bool watsNuutOop READ watsNuutOop NOTIFY dialoeChanged)
    Q_PROPERTY(bool voorstelOop READ voorstelOop NOTIFY dialoeChanged)
    Q_PROPERTY(QString voorstelTitel READ voorstelTitel NOTIFY dialoeChanged)
    Q_PROPERTY(QString voorstelTeks READ voorstelTeks NOTIFY dialoeChanged)
    Q_PROPERTY(bool betaalOop READ betaalOop NOTIFY dialoeChanged)
    Q_PROPERTY(QString betaalWaarskuwing READ betaalWaarskuwing NOTIFY dialoeChanged)
    Q_PROPERTY(QStringList betaalVroeer READ betaalVroeer NOTIFY dialoeChanged)
    Q_PROPERTY(QStringList betaalNuut READ betaalNuut NOTIFY dialoeChanged)
    Q_PROPERTY(bool merkBetaalOop READ merkBetaalOop NOTIFY dialoeChanged)
    Q_PROPERTY(QString merkBetaalTeks READ merkBetaalTeks NOTIFY dialoeChanged)
    Q_PROPERTY(bool opdateringOop READ opdateringOop NOTIFY dialoeChanged)
    Q_PROPERTY(QString opdateringTitel READ opdateringTitel NOTIFY dialoeChanged)
    Q_PROPERTY(QString opdateringTeks READ opdateringTeks NOTIFY dialoeChanged)

public:
    using Ids = std::set<qint32>;
    using Aantal = std::map<qint32, qint32>;

    // Reads the settings from the general store of `toestel`; `lewendigStore` may be
    // null (no live tables). Nothing runs until `begin`.
    AppBeheer(AppToestand &toestand, Toestel &toestel, SplitStore &splitStore, HistoryStore &historyStore,
              ProfielStore &profielStore, LewendigStore *lewendigStore, AppOpstelling opstelling,
              QObject *parent = nullptr);
    ~AppBeheer() override;

    // Host hooks; set before `begin`.
    std::function<void()> opTaal;
    std::function<void(const QString &)> opKortpad;
    std::function<void()> opVerslagKlaar;

    // Starts the effects: each runs once now and again when its keys change.
    void begin();

    // Pause after a live-table pass and wait before the daily update check (tests).
    qint64 lusPouseMs = 4000;
    qint64 hekWagMs = 3000;

    // --- state
    const QStringList &stapel() const { return m_stapel; }
    QString roete() const { return m_stapel.isEmpty() ? QString() : m_stapel.last(); }
    bool terugMoontlik() const { return m_stapel.size() > 1; }
    const QString &tema() const { return m_tema; }
    Modus modus() const { return m_modus; }
    Uitleg uitleg() const { return m_uitleg; }
    std::optional<Uitleg> tydelikeUitleg() const { return m_tydelikeUitleg; }
    Uitleg tuisUitleg() const { return m_tydelikeUitleg.value_or(m_uitleg); }
    int modusInt() const { return int(m_modus); }
    int uitlegInt() const { return int(m_uitleg); }
    int tuisUitlegInt() const { return int(tuisUitleg()); }
    BtwInstelling btw() const { return m_btw; }
    int btwBp() const { return m_btw.bp; }
    bool btwIngesluit() const { return m_btw.ingesluit; }
    bool lewendig() const { return m_lewendig; }
    bool opdateringKyk() const { return m_opdateringKyk; }
    const std::optional<QString> &kiesNaamKode() const { return m_kiesNaamKode; }
    const std::optional<QString> &betaalVeranderKode() const { return m_betaalVeranderKode; }
    const QString &betaalVeranderNaam() const { return m_betaalVeranderNaam; }
    const std::optional<QString> &merkBetaalKode() const { return m_merkBetaalKode; }
    const std::optional<NuweWeergawe> &nuweWeergawe() const { return m_nuweWeergawe; }
    const QList<LewendigeBoodskap> &lewendigeRy() const { return m_lewendigeRy; }
    QString ongedaanTeks() const { return m_ongedaanTeks; }
    qint64 ongedaanId() const { return m_ongedaanId; }

    // The table hub's summary of the split in progress: gasheerItems, gasheerTotaal,
    // gasheerKode, keuses, gasVan, gasKode, gasGekies (the codes and name null when none).
    QVariantMap tafelStatus() const;

    // Kept screen state of the routes on the stack, by route string.
    Q_INVOKABLE QVariant gestoor(const QString &roete, const QString &sleutel) const;
    Q_INVOKABLE void stoorSkerm(const QString &roete, const QString &sleutel, const QVariant &waarde);
    QStringList skermHouerSleutels() const { return m_skermHouer.keys(); }

    // The route on show, matched; `vertoonbaar` is false when its record is missing.
    Q_INVOKABLE QString roeteSoort() const;
    Q_INVOKABLE QString roeteArgument() const;
    Q_INVOKABLE bool vertoonbaar(const QString &roete) const;

    // --- back stack and settings
    Q_INVOKABLE void stel(const QStringList &nuut);
    Q_INVOKABLE void push(const QString &roete);
    Q_INVOKABLE void terug();
    void tuis(const QStringList &roetes = {});
    Q_INVOKABLE void tuisNa(const QStringList &roetes) { tuis(roetes); }
    Q_INVOKABLE void metProfiel(const QString &roete);
    void stelModus(Modus m);
    void stelUitleg(Uitleg u);
    void stelBtw(BtwInstelling b);
    Q_INVOKABLE void stelLewendig(bool aan);
    Q_INVOKABLE void stelTema(const QString &tema);
    Q_INVOKABLE void stelOpdateringKyk(bool aan);
    bool isLewendig(const std::optional<QString> &sessionId) const;

    // --- home, settings, information and profile routes
    Q_INVOKABLE void gasheer();
    Q_INVOKABLE void sluitAan();
    Q_INVOKABLE void btwIngesluitGekies(bool ingesluit);
    Q_INVOKABLE void modusGekies(int modus);
    Q_INVOKABLE void uitlegGekies(int uitleg);
    Q_INVOKABLE void btwGekies(int bp, bool ingesluit);
    Q_INVOKABLE void gooiWeg();
    Q_INVOKABLE void verlaat();
    Q_INVOKABLE void taalGekies(int taal);
    Q_INVOKABLE void aflaaiGekies(const QString &teks);
    Q_INVOKABLE void kykNou();
    Q_INVOKABLE void wysToer();
    Q_INVOKABLE QString weergaweOor() const;
    Q_INVOKABLE bool profielEersteKeer() const;
    void stoorProfiel(const Profiel &p);
    Q_INVOKABLE void veeProfielUit();

    // --- host routes
    Q_INVOKABLE void skandeerGestuur();
    Q_INVOKABLE QStringList betaalReels(const QString &verwysing) const;
    Q_INVOKABLE void gooiTafelWeg();
    Q_INVOKABLE void deelRekening(const QString &teks);
    Q_INVOKABLE void keuseGeplak();
    Q_INVOKABLE void keuseGeskandeer(const QString &kode);
    Q_INVOKABLE QString qrRekeningTeks() const;
    // "kies-vir:" + name
    Q_INVOKABLE QString kiesVirTitel() const;
    Q_INVOKABLE QStringList ookGekies(int item) const;
    Q_INVOKABLE int stuksAnder(int item) const;
    Q_INVOKABLE int kiesVirMense() const;
    Q_INVOKABLE bool kiesVirKanVerwyder() const;
    Q_INVOKABLE void kiesVirVerwyder();
    Q_INVOKABLE bool naamGeneem(const QString &getik) const;
    bool kiesVirStuur(const QString &persoon, const Ids &ids, const Aantal &aantal);

    // --- result, hand-over and history routes
    void afgehandel(const SettledBill &s);
    Q_INVOKABLE QString afgehandelTeks() const;
    Q_INVOKABLE bool afgehandelPas() const;
    Q_INVOKABLE void deelAfhandeling(const QString &teks);
    Q_INVOKABLE void eieBetaal(bool betaal);
    Q_INVOKABLE void persoonBetaal(const QString &naam);
    Q_INVOKABLE void deelGeskiedenis(const QString &teks);
    Q_INVOKABLE void verwyderInskrywing();
    Q_INVOKABLE void ongedaanUitvoer();
    Q_INVOKABLE void sluitOngedaan();
    // An undo offered by a screen: `aanbod` is run through its "voerUit" method.
    Q_INVOKABLE void biedOngedaan(const QString &teks, QObject *aanbod);
    void biedOngedaan(const QString &teks, std::function<void()> aksie);

    // --- guest routes
    Q_INVOKABLE void gasPlak();
    Q_INVOKABLE void rekeningGeskandeer(const QString &kode);
    void gasStuur(const QString &naam, const Ids &ids, const Aantal &aantal);
    Q_INVOKABLE QString gasStuurTeks() const;
    Q_INVOKABLE void deelKeuse(const QString &teks);
    Q_INVOKABLE void kiesNaam(const QString &naam);
    std::optional<SettledBill> kiesNaamRekening() const;

    // --- intake
    bool verwerk(const std::optional<QString> &teks);
    void gasAfhandeling(const SettledBill &s, const QString &naam);
    void stoorGas(const SettledBill &s, const QString &naam, bool vertrouNuut);
    void hanteerLewendig(const LewendigeBoodskap &m);

    // --- dialogs
    bool foutverslagOop() const;
    bool watsNuutOop() const;
    bool voorstelOop() const;
    QString voorstelTitel() const;
    QString voorstelTeks() const;
    bool betaalOop() const;
    QString betaalWaarskuwing() const;
    QStringList betaalVroeer() const;
    QStringList betaalNuut() const;
    bool merkBetaalOop() const;
    QStringList merkBetaalName() const;
    QString merkBetaalTeks() const;
    bool opdateringOop() const { return m_nuweWeergawe.has_value(); }
    QString opdateringTitel() const;
    QString opdateringTeks() const;

    Q_INVOKABLE void foutverslagStuur();
    Q_INVOKABLE void foutverslagNee();
    Q_INVOKABLE void foutverslagWeg();
    Q_INVOKABLE void watsNuutKlaar();
    Q_INVOKABLE void voorstelMaakOop();
    Q_INVOKABLE void voorstelNieNou();
    Q_INVOKABLE void betaalHouVorige();
    Q_INVOKABLE void betaalNuwesReg();
    Q_INVOKABLE void betaalWeg();
    Q_INVOKABLE void merkAsBetaal();
    Q_INVOKABLE void merkNieNou();
    Q_INVOKABLE void opdateringLaaiAf();
    Q_INVOKABLE void opdateringLater();
    Q_INVOKABLE void toerKlaar();

    // --- background work
    QCoro::Task<> kykVirOpdatering(bool handmatig);
    // The manifest check against the origin, and what its answer changes.
    QCoro::Task<OpdateringUitslag> vraManifes();
    void neemOpdatering(const OpdateringUitslag &u);
    // Live tables that a pass with these values synchronises, in the store's order.
    static QStringList toeTafels(const QList<LewendigeTafel> &tafels, const QSet<QString> &altyd,
                                 const QHash<QString, qint64> &laasSink, qint64 nou);
    bool lusLoop() const { return m_lusLoop; }

signals:
    void stapelChanged();
    void temaChanged();
    void modusChanged();
    void uitlegChanged();
    void btwChanged();
    void lewendigChanged();
    void opdateringKykChanged();
    void ongedaanChanged();
    void dialoeChanged();
    void lewendigeRyChanged();
    void tafelStatusChanged();
    // A live-table pass ended (tests and benchmarks).
    void lusDeurlopeKlaar();

private:
    Voorkeure &prefs() const;
    void skryf(const QString &sleutel, const QString &waarde);
    void setKiesNaamKode(std::optional<QString> v);
    void setBetaalVeranderKode(std::optional<QString> v);
    void setMerkBetaalKode(std::optional<QString> v);
    void setNuweWeergawe(std::optional<NuweWeergawe> v);
    void setLewendigeRy(QList<LewendigeBoodskap> v);
    void stuurLewendig(const QString &sessionId, const QString &kode);

    void kortpadEffek();
    void inkomendEffek();
    void gasheerTafelEffek();
    void gasTafelEffek();
    void voorstelBeskryf();
    void dreineer();
    void kykTerugval();
    void herbeginHek();
    void herbeginLus();
    QCoro::Task<> hek(quint64 gen);
    QCoro::Task<> lus(quint64 gen);
    QCoro::Task<> deurloop(quint64 gen, QHash<QString, qint64> &laas);
    void hanteerGasheer(const LewendigeBoodskap &m);
    void hanteerGas(const LewendigeBoodskap &m);
    std::optional<QString> gasNaam(const SettledBill &s) const;
    QStringList nuutBetaal(const SettledBill &s, const SettledBill &h) const;
    std::optional<QString> kiesVirNaam() const;
    std::optional<QString> geskiedenisId() const;
    std::optional<SettledBill> merkBetaalRekening() const;
    std::optional<SettledBill> betaalRekening() const;

    AppToestand &m_toestand;
    Toestel &m_toestel;
    SplitStore &m_split;
    HistoryStore &m_history;
    ProfielStore &m_profiel;
    QPointer<LewendigStore> m_lewendigStore;
    AppOpstelling m_opstelling;

    QString m_tema;
    Modus m_modus = Modus::PRIVAAT;
    Uitleg m_uitleg = Uitleg::STANDAARD;
    std::optional<Uitleg> m_tydelikeUitleg;
    BtwInstelling m_btw{1500, true};
    QHash<QString, QVariantMap> m_skermHouer;
    QStringList m_stapel{QStringLiteral("tip")};
    std::optional<QString> m_kiesNaamKode;
    QString m_ongedaanTeks;
    std::function<void()> m_ongedaanAksie;
    qint64 m_ongedaanId = 0;
    qint64 m_ongedaanTeller = 0;
    std::optional<QString> m_betaalVeranderKode;
    QString m_betaalVeranderNaam;
    std::optional<QString> m_merkBetaalKode;
    bool m_lewendig = true;
    QList<LewendigeBoodskap> m_lewendigeRy;
    bool m_opdateringKyk = true;
    std::optional<NuweWeergawe> m_nuweWeergawe;

    // The remembered description of the offered text.
    std::optional<QString> m_voorstelVir;
    std::optional<QString> m_voorstelBeskrywing;

    bool m_begin = false;
    bool m_dreineer = false;
    bool m_dreineerWeer = false;
    bool m_terugvalGeskeduleer = false;
    std::optional<QString> m_gasheerSleutel;
    std::optional<QString> m_gasSleutel;
    bool m_gasheerLewendig = false;
    bool m_gasLewendig = false;
    bool m_effekGasheerGedoen = false;
    bool m_effekGasGedoen = false;
    quint64 m_hekGen = 0;
    quint64 m_lusGen = 0;
    bool m_lusLoop = false;
    QSet<QString> m_inVlug; // tables inside a sync, across restarts of the loop
};

} // namespace brenvala
