/*
 * Keeps the live tables in one list and stores them as lines in the preferences, while the host
 * tokens lie in the credential store. The list is read once, by the constructor or by the first
 * method that needs it. stel puts a changed table in the list, signals it and calls save, which
 * prunes, writes the lines and then deletes the tokens of pruned tables. Two maps follow tokens
 * the credential store refused: m_wagOpToken those it would not give, m_inSkoon those it would not
 * take. herprobeer works off both.
 */
#include "core/lewendig/LewendigStore.h"

#include "core/Logboek.h"
#include "core/kripto/Ed25519.h"
#include "core/lewendig/Omslag.h"
#include "core/platform/Klok.h"
#include "core/platform/VeiligeGrepe.h"
#include "core/platform/Voorkeure.h"
#include "core/split/B64.h"
#include "core/split/Codec.h"

#include <QRegularExpression>

#include <algorithm>

namespace brenvala {
namespace {

constexpr qint64 HOU_MS = 1295999999; // kept while younger than 15 days
constexpr int MAKS_TAFELS = 40;
constexpr int MAKS_UITBOKS = 20;
// VELD parts the fields of a table's line, INSKRYWING the entries of its outbox within one field.
const QChar VELD(0x1F);
const QChar INSKRYWING(0x1E);

// A code is the secret in 43 characters, the table id in the next 32, and the host's public key
// from position 75, joined in that order by nuweGasheerTafel.
QString tafelId(const QString &kode)
{
    return kode.mid(43, 32);
}

// The token belongs to the code: it gives the code's table id and host public key.
bool tokenPas(const QString &token, const QString &kode)
{
    if (token.isEmpty() || TafelSleutels::idVir(token) != tafelId(kode))
        return false;
    return B64::encode(Ed25519::publiek(TafelSleutels::tekenSaad(token))) == kode.mid(75);
}

// The part before the first colon, or the whole text without one: "a:1" and "a:2" are both of type
// "a".
QString soort(const QString &kode)
{
    const qsizetype i = kode.indexOf(QLatin1Char(':'));
    return i < 0 ? kode : kode.left(i);
}

// A missing or unreadable field counts as 0, so a line with fewer fields still loads.
qint64 getal(const QStringList &velde, int i)
{
    return i < velde.size() ? Codec::leesLong(velde[i]).value_or(0) : 0;
}

// The stored line of a table; `skoonToken`: its host token is written as it came from an
// older version, in clear, because the credential store has not taken it yet.
QString reël(const LewendigeTafel &t, bool skoonToken = false)
{
    const auto vlag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    // leesGestoor reads these fields by index, so their order is fixed. The third is empty for a
    // guest, "1" for a host whose token is in the credential store, or the token itself.
    return QStringList{t.sessionId,
                       t.lewendig,
                       !t.isGasheer()   ? QString()
                           : skoonToken ? t.gasheerToken
                                        : QStringLiteral("1"),
                       QString::number(t.geskep),
                       QString::number(t.laasteN),
                       vlag(t.geregistreer),
                       vlag(t.dood),
                       t.uitboks.join(INSKRYWING),
                       vlag(t.gestuur),
                       QString::number(t.teller),
                       QString::number(t.gasheerTeller),
                       t.gesien.join(QLatin1Char(','))}
        .join(VELD);
}

} // namespace

LewendigStore::LewendigStore(Voorkeure &prefs, const LewendigKlient &klient, GeheimeStoor &geheime, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_klient(klient), m_geheime(geheime)
{
    laai();
}

LewendigStore::LewendigStore(Voorkeure &prefs, const LewendigKlient &klient, GeheimeStoor &geheime, Laai wanneer,
                             QObject *parent)
    : QObject(parent), m_prefs(prefs), m_klient(klient), m_geheime(geheime)
{
    if (wanneer == Laai::Nou)
        laai();
}

void LewendigStore::laai()
{
    if (m_gelaai)
        return;
    // Set before the reading, so that a listener that calls back in during it does not start a
    // second one.
    m_gelaai = true;
    leesGestoor();
}

void LewendigStore::leesGestoor()
{
    static const QRegularExpression reëlEinde(QStringLiteral("\r\n|\r|\n"));
    const QString teks = m_prefs.getString(SLEUTEL, QString()).value_or(QString());
    QList<LewendigeTafel> gelees;
    bool tokenInPrefs = false;
    for (const QString &r : teks.split(reëlEinde)) {
        const QStringList v = r.split(VELD);
        // The first eight fields are required; those from the ninth on are optional and checked
        // one by one below.
        if (v.size() < 8 || !Codec::isGeheim(v[1]))
            continue;
        const auto geskep = Codec::leesLong(v[3]);
        if (!geskep)
            continue;
        LewendigeTafel t;
        t.sessionId = v[0];
        t.lewendig = v[1];
        t.geskep = *geskep;
        t.laasteN = getal(v, 4);
        t.geregistreer = v[5] == QLatin1String("1");
        t.dood = v[6] == QLatin1String("1");
        for (const QString &e : v[7].split(INSKRYWING, Qt::SkipEmptyParts))
            t.uitboks.append(e);
        t.gestuur = v.size() > 8 && v[8] == QLatin1String("1");
        t.teller = getal(v, 9);
        t.gasheerTeller = getal(v, 10);
        if (v.size() > 11) {
            // The length check also drops the single empty piece that splitting an empty field
            // gives.
            for (const QString &f : v[11].split(QLatin1Char(',')))
                if (f.size() == 16)
                    t.gesien.append(f);
        }
        const QString naam = tokenNaam(tafelId(t.lewendig));
        if (v[2] == QLatin1String("1")) {
            const GeheimeStoor::Antwoord a = m_geheime.vra(naam);
            t.gasheerToken = a.waarde.value_or(QString());
            if (t.gasheerToken.isEmpty()) {
                // A locked or unreachable credential store says nothing about the token:
                // the table waits for it, and is stored as it was meanwhile.
                if (a.geweier)
                    m_wagOpToken.insert(t.sessionId, Wag{t.lewendig, t.dood});
                // Also set when the store only refused: without its token the table cannot act as
                // host. The stored flag is kept in Wag, for herprobeer to put back.
                t.dood = true;
            }
        } else if (v[2].size() == 43) {
            // A token stored in clear by an older version moves to the credential store and
            // then leaves the preferences (the lines are rewritten below). While the store
            // refuses it, it stays where it was: dropping it would lose the table.
            t.gasheerToken = v[2];
            const GeheimeStoor::Antwoord a = m_geheime.vra(naam);
            // A value already in the store is not written again. Either way the token has a home
            // there, and only then may the line lose it.
            if (a.waarde || (!a.geweier && m_geheime.stoor(naam, t.gasheerToken)))
                tokenInPrefs = true;
            else
                m_inSkoon.insert(t.sessionId, t.lewendig);
        }
        // A host table signs only with a key that belongs to its token.
        if (t.isGasheer() && !tokenPas(t.gasheerToken, t.lewendig))
            t.dood = true;
        gelees.append(t);
    }
    const QList<LewendigeTafel> gehou = hou(gelees);
    // One table per session: of two with the same id the later in the sorted list is kept, in the
    // place of the first.
    QList<LewendigeTafel> kaart;
    for (const LewendigeTafel &t : gehou) {
        const qsizetype i = std::find_if(kaart.cbegin(), kaart.cend(),
                                         [&](const auto &k) { return k.sessionId == t.sessionId; })
            - kaart.cbegin();
        if (i < kaart.size())
            kaart[i] = t;
        else
            kaart.append(t);
    }
    m_tafels = kaart;
    // Only now, because wag and inSkoon look the session up in m_tafels: entries whose table was
    // pruned or replaced by another code fall away.
    m_wagOpToken.removeIf([this](auto it) { return !wag(it.key()); });
    m_inSkoon.removeIf([this](auto it) { return !inSkoon(it.key()); });
    for (const LewendigeTafel &t : gelees)
        if (!gehou.contains(t))
            veeToken(t);
    if (tokenInPrefs)
        save();
}

// An entry in the map is not enough: the table must still be there, still lack its token and still
// have the code the entry was made for.
bool LewendigStore::wag(const QString &sessionId) const
{
    const auto w = m_wagOpToken.constFind(sessionId);
    if (w == m_wagOpToken.cend())
        return false;
    const auto t = gelaaide(sessionId);
    return t && !t->isGasheer() && t->lewendig == w->lewendig;
}

// The table as the preferences should have it. In memory a waiting table looks like a dead guest;
// saved that way, it would lose its host role for good.
LewendigeTafel LewendigStore::alsGestoor(const LewendigeTafel &t) const
{
    if (!wag(t.sessionId))
        return t;
    // A host table (its token item is its own) with its stored dead flag.
    LewendigeTafel k = t;
    k.gasheerToken = QStringLiteral("?");
    k.dood = m_wagOpToken.value(t.sessionId).dood;
    return k;
}

bool LewendigStore::inSkoon(const QString &sessionId) const
{
    const auto w = m_inSkoon.constFind(sessionId);
    if (w == m_inSkoon.cend())
        return false;
    const auto t = gelaaide(sessionId);
    return t && t->isGasheer() && t->lewendig == *w;
}

// First offers the clear tokens to the credential store again, then asks for the awaited ones.
// Entries refused once more stay for the next call; outdated ones are dropped without counting as
// a change.
void LewendigStore::herprobeer()
{
    laai();
    bool verander = false;
    for (auto it = m_inSkoon.begin(); it != m_inSkoon.end();) {
        const auto t = inSkoon(it.key()) ? get(it.key()) : std::nullopt;
        if (t && !m_geheime.stoor(tokenNaam(tafelId(t->lewendig)), t->gasheerToken)) {
            ++it;
            continue;
        }
        it = m_inSkoon.erase(it); // clazy:exclude=strict-iterators (Qt 6's erase takes a const_iterator)
        // The save below then writes "1" in place of the clear token, as the entry is gone from
        // the map.
        verander = verander || t.has_value();
    }
    for (auto it = m_wagOpToken.begin(); it != m_wagOpToken.end();) {
        if (!wag(it.key())) {
            it = m_wagOpToken.erase(it); // clazy:exclude=strict-iterators (Qt 6's erase takes a const_iterator)
            continue;
        }
        const GeheimeStoor::Antwoord a = m_geheime.vra(tokenNaam(tafelId(it->lewendig)));
        if (a.geweier) {
            ++it;
            continue;
        }
        // wag has just found this table, so the index is valid.
        LewendigeTafel &t = m_tafels[indeks(it.key())];
        // Back as it was stored; a token that is gone or not the code's own leaves it dead.
        if (a.waarde && tokenPas(*a.waarde, t.lewendig)) {
            t.gasheerToken = *a.waarde;
            t.dood = it->dood;
        }
        it = m_wagOpToken.erase(it); // clazy:exclude=strict-iterators (Qt 6's erase takes a const_iterator)
        // Also when no fitting token came back: with its entry gone the table is no longer masked
        // by alsGestoor, and is saved as the dead table it is.
        verander = true;
    }
    if (verander) {
        Q_EMIT tafelsChanged();
        save();
    }
}

qsizetype LewendigStore::indeks(const QString &sessionId) const
{
    for (qsizetype i = 0; i < m_tafels.size(); ++i)
        if (m_tafels[i].sessionId == sessionId)
            return i;
    return -1;
}

std::optional<LewendigeTafel> LewendigStore::get(const QString &sessionId)
{
    laai();
    return gelaaide(sessionId);
}

// Looks up without loading, for the const checks that also run while the lines are being read. The
// result is a copy; a change to it counts only once it is passed to stel.
std::optional<LewendigeTafel> LewendigStore::gelaaide(const QString &sessionId) const
{
    const qsizetype i = indeks(sessionId);
    if (i < 0)
        return std::nullopt;
    return m_tafels[i];
}

bool LewendigStore::isLewendig(const QString &sessionId, qint64 nou)
{
    const auto t = get(sessionId);
    return t && t->aktief(nou);
}

bool LewendigStore::afgelewer(const QString &sessionId)
{
    const auto t = get(sessionId);
    // An empty outbox alone does not mean delivered; `gestuur` must be set as well.
    return t && t->gestuur && t->uitboks.isEmpty();
}

// Makes the code and puts its token in the credential store, but adds no table: begin does that,
// and reads the token back. The table id and signing key both derive from the token, the secret
// does not. Returns an empty text when the store refuses, since a host without its token could not
// sign.
QString LewendigStore::nuweGasheerTafel()
{
    laai();
    const QString token = B64::encode(veiligeGrepe(32));
    const QString id = TafelSleutels::idVir(token);
    const QByteArray geheim = TafelSleutels::nuweGeheim();
    const QByteArray publiek = Ed25519::publiek(TafelSleutels::tekenSaad(token));
    QString kode = B64::encode(geheim) + id + B64::encode(publiek);
    if (!m_geheime.stoor(tokenNaam(id), token))
        return QString();
    return kode;
}

void LewendigStore::begin(const QString &sessionId, const QString &lewendig, bool gasheer)
{
    laai();
    if (!Codec::isGeheim(lewendig))
        return;
    // A table waiting for its token takes it first, so that what it stored is kept.
    if (wag(sessionId))
        herprobeer();
    const QString id = tafelId(lewendig);
    // Judged as stored: a table still waiting for its token is a host table.
    const auto gevind = get(sessionId);
    const std::optional<LewendigeTafel> oud = gevind ? std::optional(alsGestoor(*gevind)) : std::nullopt;
    // Nothing to do for the same code, unless a guest now becomes its host.
    if (oud && oud->lewendig == lewendig && (oud->isGasheer() || !gasheer))
        return;
    QString token;
    if (gasheer) {
        token = m_geheime.lees(tokenNaam(id)).value_or(QString());
        if (!tokenPas(token, lewendig))
            return;
    }
    // A host table is not replaced by a guest one.
    if (oud && oud->isGasheer() && !gasheer)
        return;
    LewendigeTafel t;
    t.sessionId = sessionId;
    t.lewendig = lewendig;
    t.gasheerToken = token;
    // The old time is kept, so starting again does not lengthen the 15 days. What is not set here
    // starts afresh, the outbox included.
    t.geskep = oud ? oud->geskep : nouMillis();
    stel(t);
    if (oud && oud->isGasheer() && oud->lewendig != lewendig)
        veeToken(*oud);
}

// Only queues the message: it is wrapped with a number, signed if this is a host, and put in the
// stored outbox. False means nothing was queued.
bool LewendigStore::stuur(const QString &sessionId, const QString &kode)
{
    laai();
    const auto t = get(sessionId);
    if (!t) {
        qCDebug(lcLewendig) << "message not queued: no such table";
        return false;
    }
    if (!t->aktief(nouMillis())) {
        qCDebug(lcLewendig) << "message not queued: the table is no longer live";
        return false;
    }
    const QString tipe = soort(kode);
    // Rises strictly even when the clock steps back: with the last number at 1000 and the clock at
    // 990, the next is 1001.
    const qint64 n = std::max(nouMillis(), t->teller + 1);
    QString omslag = Omslag::toe(n, kode);
    if (t->isGasheer()) {
        const auto s = t->sleutels();
        const auto publiek = t->gasheerPubliek();
        // Signing with a key that is not the seed's own would give the seed away.
        if (!s || !publiek || !tokenPas(t->gasheerToken, t->lewendig)) {
            qCDebug(lcLewendig) << "message not queued: the host's keys do not match its code";
            return false;
        }
        omslag = Omslag::teken(TafelSleutels::tekenSaad(t->gasheerToken), *publiek, s->id(), omslag);
    }
    // A new message takes the place of a waiting one of the same type, so the outbox holds the
    // latest of each.
    QStringList uitboks;
    for (const QString &e : t->uitboks)
        if (soort(Omslag::kode(e)) != tipe)
            uitboks.append(e);
    uitboks.append(omslag);
    // Over the limit the oldest go: of 21 entries, mid(1) keeps the last 20.
    if (uitboks.size() > MAKS_UITBOKS)
        uitboks = uitboks.mid(uitboks.size() - MAKS_UITBOKS);
    LewendigeTafel nuut = *t;
    nuut.uitboks = uitboks;
    nuut.teller = n;
    stel(nuut);
    // A new message does not wait out the delay of earlier failures.
    m_uitstel.remove(sessionId);
    return true;
}

void LewendigStore::vergeet(const QString &sessionId)
{
    laai();
    const qsizetype i = indeks(sessionId);
    if (i < 0)
        return;
    // Taken before the maps forget the session: afterwards a table waiting for its token would
    // pass for a guest, and veeToken would leave its token behind.
    const LewendigeTafel weg = alsGestoor(m_tafels[i]);
    m_wagOpToken.remove(sessionId);
    m_inSkoon.remove(sessionId);
    QList<LewendigeTafel> lys = m_tafels;
    lys.removeAt(i);
    stelTafels(lys);
    save();
    veeToken(weg);
}

std::optional<std::pair<int, qint64>> LewendigStore::uitstel(const QString &sessionId)
{
    laai();
    const auto it = m_uitstel.constFind(sessionId);
    if (it == m_uitstel.cend())
        return std::nullopt;
    return *it;
}

// The callback gets a copy and returns the table to store, or nothing to leave it as it is. The
// result is what was stored.
std::optional<LewendigeTafel> LewendigStore::opdateer(const QString &sessionId, const Verandering &verandering)
{
    const auto t = get(sessionId);
    if (!t)
        return std::nullopt;
    auto nuut = verandering(*t);
    if (nuut)
        stel(*nuut);
    return nuut;
}

void LewendigStore::fout(const QString &sessionId)
{
    const auto [c, _] = m_uitstel.value(sessionId, {0, 0});
    // Doubles from 4 s: 4, 8, 16 and so on to 256 s after the seventh failure in a row, then 300
    // s. Limiting the shift to 7 keeps it from overflowing however many failures follow.
    const qint64 vertraging = std::min<qint64>(qint64(4000) << std::min(c, 7), 300000);
    m_uitstel.insert(sessionId, {c + 1, nouMillis() + vertraging});
}

void LewendigStore::stel(const LewendigeTafel &tafel)
{
    QList<LewendigeTafel> lys = m_tafels;
    const qsizetype i = indeks(tafel.sessionId);
    if (i < 0)
        lys.append(tafel);
    else
        lys[i] = tafel;
    // Listeners hear of the change before it is written to the preferences.
    stelTafels(lys);
    save();
}

void LewendigStore::stelTafels(QList<LewendigeTafel> lys)
{
    m_tafels = std::move(lys);
    Q_EMIT tafelsChanged();
}

QList<LewendigeTafel> LewendigStore::hou(QList<LewendigeTafel> lys) const
{
    const qint64 nou = nouMillis();
    // At exactly 15 days, 1296000000 ms, a table is over the limit and goes.
    lys.removeIf([nou](const LewendigeTafel &t) { return nou - t.geskep > HOU_MS; });
    // Newest first, so that the cut to MAKS_TAFELS drops the oldest; tables of the same age keep
    // their order.
    std::stable_sort(lys.begin(), lys.end(), [](const auto &a, const auto &b) { return a.geskep > b.geskep; });
    if (lys.size() > MAKS_TAFELS)
        lys.resize(MAKS_TAFELS);
    return lys;
}

void LewendigStore::save()
{
    const QList<LewendigeTafel> gehou = hou(m_tafels);
    QList<LewendigeTafel> weg;
    if (gehou.size() < m_tafels.size()) {
        // The stored form is taken while the tables are still in m_tafels; once stelTafels has
        // run, wag no longer finds them and a waiting host would look like a guest.
        for (const LewendigeTafel &t : m_tafels)
            if (!gehou.contains(t))
                weg.append(alsGestoor(t));
        stelTafels(gehou);
    }
    QStringList reëls;
    for (const LewendigeTafel &t : gehou) {
        reëls.append(reël(alsGestoor(t), inSkoon(t.sessionId)));
    }
    // A failed write is only logged; the tables in memory stay as they are.
    if (!m_prefs.edit().putString(SLEUTEL, reëls.join(QLatin1Char('\n'))).apply())
        qCDebug(lcLewendig) << "the live tables could not be stored";
    for (const LewendigeTafel &t : weg)
        veeToken(t);
}

// Call this once the table has left m_tafels, or it finds itself in the loop and keeps the token.
// Another session hosting the same table id also keeps it, waiting tables included.
void LewendigStore::veeToken(const LewendigeTafel &weg)
{
    if (!weg.isGasheer())
        return;
    const QString id = tafelId(weg.lewendig);
    for (const LewendigeTafel &t : m_tafels)
        if (alsGestoor(t).isGasheer() && tafelId(t.lewendig) == id)
            return;
    m_geheime.vee(tokenNaam(id));
}

} // namespace brenvala
