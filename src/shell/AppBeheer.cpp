#include "shell/AppBeheer.h"

#include "core/geld/Taalstaat.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/Klok.h"
#include "core/platform/Toestel.h"
#include "core/platform/Voorkeure.h"
#include "core/platform/WebOorsprong.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "shell/AppToestand.h"
#include "shell/Boodskap.h"
#include "shell/Kortpad.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"

#include <QTimer>
#include <QUrl>

namespace brenvala {

using roete::Soort;

AppBeheer::AppBeheer(AppToestand &toestand, Toestel &toestel, SplitStore &splitStore, HistoryStore &historyStore,
                     ProfielStore &profielStore, LewendigStore *lewendigStore, AppOpstelling opstelling,
                     QObject *parent)
    : QObject(parent), m_toestand(toestand), m_toestel(toestel), m_split(splitStore), m_history(historyStore),
      m_profiel(profielStore), m_lewendigStore(lewendigStore),
      m_opstelling(std::move(opstelling))
{
    if (m_opstelling.oorsprong.isEmpty())
        m_opstelling.oorsprong = webOorsprong().teks();
    Voorkeure &p = prefs();
    m_tema = temaVanNaam(p.getString(QStringLiteral("tema"), std::nullopt));
    m_modus = modusVanNaam(p.getString(QStringLiteral("modus"), std::nullopt)).value_or(Modus::PRIVAAT);
    m_uitleg = uitlegVanNaam(p.getString(QStringLiteral("uitleg"), std::nullopt)).value_or(Uitleg::STANDAARD);
    m_btw = BtwInstelling{p.getInt(QStringLiteral("btwBp"), 1500), p.getBoolean(QStringLiteral("btwIngesluit"), true)};
    m_lewendig = p.getBoolean(QStringLiteral("lewendig"), true);
    m_opdateringKyk = p.getBoolean(QStringLiteral("opdateringKyk"), true);
}

AppBeheer::~AppBeheer()
{
    // Leaving: no live code can be made, and running coroutines stop at their next step.
    m_split.nuweLewendigeGeheim = nullptr;
    ++m_hekGen;
    ++m_lusGen;
}

Voorkeure &AppBeheer::prefs() const
{
    return m_toestel.voorkeure();
}

void AppBeheer::skryf(const QString &sleutel, const QString &waarde)
{
    prefs().edit().putString(sleutel, waarde).apply();
}

// --- effects

void AppBeheer::begin()
{
    if (m_begin)
        return;
    m_begin = true;

    connect(&Taalstaat::instansie(), &Taalstaat::huidigeChanged, this, [this] {
        if (opTaal)
            opTaal();
        emit dialoeChanged();
    });
    connect(&m_toestand, &AppToestand::kortpadChanged, this, &AppBeheer::kortpadEffek);

    // The live-code maker: asks the live-table store only while live tables are on.
    m_split.nuweLewendigeGeheim = [this]() -> std::optional<QString> {
        if (!m_lewendigStore || !m_lewendig)
            return std::nullopt;
        QString kode = m_lewendigStore->nuweGasheerTafel();
        if (kode.isEmpty())
            return std::nullopt;
        return kode;
    };

    for (auto sein : {&SplitStore::draftChanged, &SplitStore::hostBillChanged, &SplitStore::claimsChanged,
                      &SplitStore::guestBillChanged, &SplitStore::guestPicksChanged})
        connect(&m_split, sein, this, &AppBeheer::tafelStatusChanged);
    connect(&m_split, &SplitStore::hostBillChanged, this, &AppBeheer::gasheerTafelEffek);
    connect(&m_split, &SplitStore::guestBillChanged, this, &AppBeheer::gasTafelEffek);
    connect(this, &AppBeheer::lewendigChanged, this, [this] {
        gasheerTafelEffek();
        gasTafelEffek();
    });

    connect(&m_toestand, &AppToestand::voorgrondChanged, this, &AppBeheer::herbeginHek);
    connect(this, &AppBeheer::opdateringKykChanged, this, &AppBeheer::herbeginHek);

    connect(this, &AppBeheer::dialoeChanged, this, &AppBeheer::dreineer);
    connect(this, &AppBeheer::lewendigeRyChanged, this, &AppBeheer::dreineer);

    if (m_lewendigStore) {
        connect(&m_toestand, &AppToestand::voorgrondChanged, this, &AppBeheer::herbeginLus);
        connect(this, &AppBeheer::lewendigChanged, this, &AppBeheer::herbeginLus);
    }
    connect(&m_toestand, &AppToestand::inkomendChanged, this, &AppBeheer::inkomendEffek);

    // Dialog conditions and texts follow the stores and the app state.
    connect(&m_toestand, &AppToestand::knipbordVoorstelChanged, this, &AppBeheer::voorstelBeskryf);
    for (auto sein : {&AppToestand::voorstelGedeelChanged, &AppToestand::foutverslagChanged,
                      &AppToestand::watsNuutChanged})
        connect(&m_toestand, sein, this, &AppBeheer::dialoeChanged);
    connect(&m_history, &HistoryStore::entriesChanged, this, &AppBeheer::dialoeChanged);
    connect(&m_split, &SplitStore::guestBillChanged, this, &AppBeheer::dialoeChanged);

    // A route whose record goes away falls back home.
    connect(this, &AppBeheer::stapelChanged, this, &AppBeheer::kykTerugval);
    connect(&m_split, &SplitStore::hostBillChanged, this, &AppBeheer::kykTerugval);
    connect(&m_split, &SplitStore::guestBillChanged, this, &AppBeheer::kykTerugval);
    connect(&m_history, &HistoryStore::entriesChanged, this, &AppBeheer::kykTerugval);

    if (opTaal)
        opTaal();
    kortpadEffek();
    gasheerTafelEffek();
    gasTafelEffek();
    herbeginHek();
    voorstelBeskryf();
    dreineer();
    if (m_lewendigStore)
        herbeginLus();
    inkomendEffek();
    kykTerugval();
}

void AppBeheer::kortpadEffek()
{
    const auto id = m_toestand.kortpad();
    if (!id)
        return;
    if (opKortpad)
        opKortpad(*id);
    if (*id == Kortpad::SAKREKENAAR) {
        if (m_modus != Modus::PRIVAAT) {
            m_modus = Modus::PRIVAAT;
            emit modusChanged();
        }
        if (m_tydelikeUitleg != Uitleg::SAKREKENAAR) {
            m_tydelikeUitleg = Uitleg::SAKREKENAAR;
            emit uitlegChanged();
        }
        tuis();
    } else if (*id == Kortpad::SKANDEER) {
        tuis();
        metProfiel(m_split.hostBill() ? QStringLiteral("tafel") : QStringLiteral("skandeer"));
    } else if (*id == Kortpad::SLUIT_AAN) {
        tuis();
        metProfiel(QStringLiteral("sluitaan"));
    }
    m_toestand.setKortpad(std::nullopt);
}

void AppBeheer::inkomendEffek()
{
    const auto teks = m_toestand.inkomend();
    if (!teks)
        return;
    m_toestand.setInkomend(std::nullopt);
    if (vindBrenvalaKode(*teks)) {
        m_toestand.setVoorstelGedeel(true);
        m_toestand.setKnipbordVoorstel(*teks);
    } else {
        m_toestel.toast(brenvala::tr(QStringLiteral("Geen Brenvala-boodskap in wat gedeel is nie."),
                                     QStringLiteral("No Brenvala message in what was shared.")),
                        true);
    }
}

void AppBeheer::gasheerTafelEffek()
{
    const auto &b = m_split.hostBill();
    const std::optional<QString> sleutel = b ? std::optional<QString>(b->sessionId) : std::nullopt;
    if (m_effekGasheerGedoen && sleutel == m_gasheerSleutel && m_lewendig == m_gasheerLewendig)
        return;
    m_effekGasheerGedoen = true;
    m_gasheerSleutel = sleutel;
    m_gasheerLewendig = m_lewendig;
    if (b && m_lewendig && !b->lewendig.isEmpty() && m_lewendigStore)
        m_lewendigStore->begin(b->sessionId, b->lewendig, true);
}

void AppBeheer::gasTafelEffek()
{
    const auto &g = m_split.guestBill();
    const std::optional<QString> sleutel = g ? std::optional<QString>(g->sessionId) : std::nullopt;
    if (m_effekGasGedoen && sleutel == m_gasSleutel && m_lewendig == m_gasLewendig)
        return;
    m_effekGasGedoen = true;
    m_gasSleutel = sleutel;
    m_gasLewendig = m_lewendig;
    const auto &h = m_split.hostBill();
    if (g && m_lewendig && !g->lewendig.isEmpty() && (!h || h->sessionId != g->sessionId) && m_lewendigStore)
        m_lewendigStore->begin(g->sessionId, g->lewendig, false);
}

void AppBeheer::voorstelBeskryf()
{
    const auto &t = m_toestand.knipbordVoorstel();
    if (t != m_voorstelVir) {
        m_voorstelVir = t;
        m_voorstelBeskrywing = t ? beskryfBoodskap(*t) : std::nullopt;
    }
    if (t && !m_voorstelBeskrywing) {
        m_toestand.setKnipbordVoorstel(std::nullopt);
        return;
    }
    emit dialoeChanged();
}

void AppBeheer::kykTerugval()
{
    if (!m_begin || m_terugvalGeskeduleer || vertoonbaar(roete()))
        return;
    // Like an effect keyed on the route: after this event, once.
    m_terugvalGeskeduleer = true;
    QTimer::singleShot(0, this, [this] {
        m_terugvalGeskeduleer = false;
        if (!vertoonbaar(roete()))
            tuis();
    });
}

// --- state

QVariant AppBeheer::gestoor(const QString &roete, const QString &sleutel) const
{
    return m_skermHouer.value(roete).value(sleutel);
}

void AppBeheer::stoorSkerm(const QString &roete, const QString &sleutel, const QVariant &waarde)
{
    if (m_stapel.contains(roete))
        m_skermHouer[roete].insert(sleutel, waarde);
}

QString AppBeheer::roeteSoort() const
{
    const QString r = roete();
    if (!vertoonbaar(r))
        return {};
    return Roetes::naam(Roetes::pas(r).soort);
}

QString AppBeheer::roeteArgument() const
{
    return Roetes::pas(roete()).argument;
}

bool AppBeheer::vertoonbaar(const QString &r) const
{
    const RoeteTreffer t = Roetes::pas(r);
    const bool gasheer = m_split.hostBill().has_value();
    const bool gas = m_split.guestBill().has_value();
    switch (t.soort) {
    case Soort::TAFEL:
    case Soort::VINNIG_KIES:
    case Soort::QR_REKENING:
    case Soort::KIES_VIR:
    case Soort::UITSLAG:
        return gasheer;
    case Soort::AFGEHANDEL: {
        const auto e = m_history.get(t.argument);
        return e && e->settled;
    }
    case Soort::GESKIEDENIS_ITEM:
        return m_history.get(t.argument).has_value();
    case Soort::KIES_NAAM:
        return kiesNaamRekening().has_value();
    case Soort::GAS_KIES:
    case Soort::GAS_STUUR:
        return gas;
    case Soort::ONBEKEND:
        return false;
    default:
        return true;
    }
}

// --- back stack

void AppBeheer::stel(const QStringList &nuut)
{
    for (const QString &r : QSet<QString>(m_stapel.begin(), m_stapel.end()))
        if (!nuut.contains(r))
            m_skermHouer.remove(r);
    m_stapel = nuut.isEmpty() ? QStringList{QStringLiteral("tip")} : nuut;
    emit stapelChanged();
}

void AppBeheer::push(const QString &r)
{
    stel(m_stapel + QStringList{r});
}

void AppBeheer::terug()
{
    if (m_stapel.size() >= 2)
        stel(m_stapel.mid(0, m_stapel.size() - 1));
}

void AppBeheer::tuis(const QStringList &roetes)
{
    stel(QStringList{QStringLiteral("tip")} + roetes);
}

void AppBeheer::metProfiel(const QString &r)
{
    push(m_profiel.profiel().naam.trimmed().isEmpty() ? QStringLiteral("profiel:") + r : r);
}

void AppBeheer::stelModus(Modus m)
{
    if (m != m_modus) {
        m_modus = m;
        emit modusChanged();
    }
    skryf(QStringLiteral("modus"), naam(m));
}

void AppBeheer::stelUitleg(Uitleg u)
{
    const Uitleg voor = tuisUitleg();
    const bool was = m_uitleg != u || m_tydelikeUitleg;
    m_uitleg = u;
    m_tydelikeUitleg.reset();
    if (was || voor != u)
        emit uitlegChanged();
    skryf(QStringLiteral("uitleg"), naam(u));
}

void AppBeheer::stelBtw(BtwInstelling b)
{
    if (b != m_btw) {
        m_btw = b;
        emit btwChanged();
    }
    prefs().edit().putInt(QStringLiteral("btwBp"), b.bp).putBoolean(QStringLiteral("btwIngesluit"), b.ingesluit).apply();
}

void AppBeheer::stelLewendig(bool aan)
{
    if (aan != m_lewendig) {
        m_lewendig = aan;
        emit lewendigChanged();
    }
    prefs().edit().putBoolean(QStringLiteral("lewendig"), aan).apply();
}

void AppBeheer::stelTema(const QString &tema)
{
    const QString t = temaVanNaam(tema);
    if (t != m_tema) {
        m_tema = t;
        emit temaChanged();
    }
    skryf(QStringLiteral("tema"), t);
}

void AppBeheer::stelOpdateringKyk(bool aan)
{
    if (aan != m_opdateringKyk) {
        m_opdateringKyk = aan;
        emit opdateringKykChanged();
    }
    prefs().edit().putBoolean(QStringLiteral("opdateringKyk"), aan).apply();
}

bool AppBeheer::isLewendig(const std::optional<QString> &sessionId) const
{
    return m_lewendig && sessionId && m_lewendigStore && m_lewendigStore->isLewendig(*sessionId, nouMillis());
}

void AppBeheer::stuurLewendig(const QString &sessionId, const QString &kode)
{
    if (m_lewendig && m_lewendigStore)
        m_lewendigStore->stuur(sessionId, kode);
}

void AppBeheer::setKiesNaamKode(std::optional<QString> v)
{
    if (v == m_kiesNaamKode)
        return;
    m_kiesNaamKode = std::move(v);
    kykTerugval();
}

void AppBeheer::setBetaalVeranderKode(std::optional<QString> v)
{
    if (v == m_betaalVeranderKode)
        return;
    m_betaalVeranderKode = std::move(v);
    emit dialoeChanged();
}

void AppBeheer::setMerkBetaalKode(std::optional<QString> v)
{
    if (v == m_merkBetaalKode)
        return;
    m_merkBetaalKode = std::move(v);
    emit dialoeChanged();
}

void AppBeheer::setNuweWeergawe(std::optional<NuweWeergawe> v)
{
    if (v == m_nuweWeergawe)
        return;
    m_nuweWeergawe = std::move(v);
    emit dialoeChanged();
}

void AppBeheer::setLewendigeRy(QList<LewendigeBoodskap> v)
{
    if (v == m_lewendigeRy)
        return;
    m_lewendigeRy = std::move(v);
    emit lewendigeRyChanged();
}

// --- undo

void AppBeheer::biedOngedaan(const QString &teks, std::function<void()> aksie)
{
    m_ongedaanTeks = teks;
    m_ongedaanAksie = std::move(aksie);
    m_ongedaanId = ++m_ongedaanTeller;
    emit ongedaanChanged();
}

void AppBeheer::biedOngedaan(const QString &teks, QObject *aanbod)
{
    QPointer<QObject> p(aanbod);
    biedOngedaan(teks, [p] {
        if (p)
            QMetaObject::invokeMethod(p, "voerUit");
    });
}

void AppBeheer::ongedaanUitvoer()
{
    auto aksie = m_ongedaanAksie;
    sluitOngedaan();
    if (aksie)
        aksie();
}

void AppBeheer::sluitOngedaan()
{
    if (m_ongedaanId == 0)
        return;
    m_ongedaanTeks.clear();
    m_ongedaanAksie = nullptr;
    m_ongedaanId = 0;
    emit ongedaanChanged();
}

} // namespace brenvala
