/*
 * Keeps the split history in memory, newest first, and stores all of it as one text value: a line
 * per entry, joined, compressed and encoded. A change loads the history if needed, builds a new
 * list, hands it to stel, which swaps it in and signals, and then saves. A guest's entry can begin
 * as an estimate in startGuest and be completed by settle. Stored text that cannot be read in full
 * is copied to a backup key during loading, before a later save replaces it.
 */
#include "stores/HistoryStore.h"

#include "core/platform/Klok.h"
#include "core/platform/Zlib.h"
#include "core/split/B64.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "core/split/Utf8.h"
#include "stores/Logboek.h"
#include "stores/Teks.h"
#include "stores/VeiligLees.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <exception>

namespace brenvala {

namespace {

// Passed to zlibUitpak as the limit for unpacked data: 64 * 1024 * 1024.
constexpr qint32 MAKS_UITPAK = 67108864;
using Codec::LYS;
using Codec::VELD;

void sorteer(QList<HistoryEntry> &lys)
{
    std::stable_sort(lys.begin(), lys.end(),
                     [](const HistoryEntry &a, const HistoryEntry &b) { return a.dateMillis > b.dateMillis; });
}

// The position of a field is the format: leesLyn reads by the same index, so changing the order
// here would misread stored histories. The payment lines share the last field, joined by LYS.
QString lyn(const HistoryEntry &e)
{
    QStringList vertrou;
    for (const QString &r : e.vertroudeBetaal)
        vertrou << Codec::clean(r);
    const QStringList velde = {
        e.sessionId,
        rolNaam(e.rol),
        Codec::clean(e.hostName),
        QString::number(e.dateMillis),
        Codec::clean(e.myName),
        QString::number(e.myTotalCents),
        QString::number(e.billCents),
        e.afgehandel ? QStringLiteral("1") : QStringLiteral("0"),
        e.ekBetaal ? QStringLiteral("1") : QStringLiteral("0"),
        e.settled ? SettledCodec::encode(*e.settled) : QString(),
        vertrou.join(LYS),
    };
    return velde.join(VELD);
}

// One stored line; none when it cannot be read. volledig turns false when the line reads
// but part of it (its settlement) could not be taken over.
std::optional<HistoryEntry> leesLyn(const QString &lyn, bool &volledig)
{
    const QStringList v = lyn.split(VELD);
    // Indexes 0 to 9 are read without further checks, so ten fields are the minimum; the eleventh,
    // the payment lines, may be absent.
    if (v.size() < 10)
        return std::nullopt;
    // Fields of a newer version are not kept by a save.
    if (v.size() > 11)
        volledig = false;
    const auto rol = rolVanNaam(v[1]);
    const auto datum = Codec::leesLong(v[3]);
    const auto myTotal = Codec::leesLong(v[5]);
    const auto rekening = Codec::leesLong(v[6]);
    // An unknown role or an unreadable number drops the whole line; load then backs up the value
    // it came from.
    if (!rol || !datum || !myTotal || !rekening)
        return std::nullopt;
    HistoryEntry e;
    e.sessionId = v[0];
    e.rol = *rol;
    e.hostName = v[2];
    e.dateMillis = *datum;
    e.myName = v[4];
    e.myTotalCents = *myTotal;
    e.billCents = *rekening;
    e.afgehandel = v[7] == QLatin1String("1");
    e.ekBetaal = v[8] == QLatin1String("1");
    // An empty field means the split was not settled. If a filled one fails to decode, the entry
    // is kept without its settlement and volledig makes load take a backup.
    if (!v[9].isEmpty()) {
        e.settled = SettledCodec::decode(v[9], true);
        if (!e.settled)
            volledig = false;
    }
    e.vertroudeBetaal = v.size() > 10 ? Codec::betaalReels(v[10]) : Codec::betaalReels(std::nullopt);
    return e;
}

} // namespace

HistoryStore::HistoryStore(Voorkeure &prefs, Voorkeure &oud, QObject *parent)
    : HistoryStore(prefs, oud, Laai::Nou, parent)
{
}

HistoryStore::HistoryStore(Voorkeure &prefs, Voorkeure &oud, Laai wanneer, QObject *parent)
    : QObject(parent), m_prefs(prefs)
{
    // Runs before load, so that moved history is read in the same start. With one store in both
    // roles, migreer would find each key already present and then remove the only copy.
    if (&oud != &prefs)
        migreer(oud);
    if (wanneer == Laai::Nou) {
        load();
        m_gelaai = true;
    }
}

void HistoryStore::laai()
{
    if (m_gelaai)
        return;
    load();
    // Set before the signals, so a slot that calls entries() does not load a second time.
    m_gelaai = true;
    if (!m_entries.isEmpty())
        emit entriesChanged();
    emit gelaaiChanged();
}

// Must come before the list is read or changed. Without it, an upsert on a store that has not
// loaded yet would save its single entry over the whole stored history. The load can emit signals,
// even from within a getter.
void HistoryStore::verseker()
{
    if (!m_gelaai)
        laai();
}

const QList<HistoryEntry> &HistoryStore::entries()
{
    verseker();
    return m_entries;
}

void HistoryStore::migreer(Voorkeure &oud)
{
    QStringList sleutels;
    const QSet<QString> alle = oud.sleutels();
    for (const QString &k : alle)
        if (k == SLEUTEL || k.startsWith(RUGSTEUN))
            sleutels << k;
    if (sleutels.isEmpty())
        return;

    // A value that cannot be read as text stays where it is rather than being lost.
    QStringList klaar;
    auto r = m_prefs.edit();
    for (const QString &k : sleutels) {
        // A key already in the new store wins and only its old copy is removed. This also finishes
        // an earlier move whose removal failed.
        if (veilig::contains(m_prefs, k)) {
            klaar << k;
            continue;
        }
        if (const auto waarde = veilig::string(oud, k)) {
            r.putString(k, *waarde);
            klaar << k;
        }
    }
    // The old copies go only once the new ones are safely on disk; else the next start tries again.
    if (!r.commit()) {
        qCDebug(lcStoor) << "history not moved: the new store did not take it";
        return;
    }
    auto weg = oud.edit();
    for (const QString &k : klaar)
        weg.remove(k);
    if (!weg.apply())
        qCDebug(lcStoor) << "history moved, but the old copy could not be removed";
}

void HistoryStore::load()
{
    const auto s = veilig::string(m_prefs, SLEUTEL);
    if (!s) {
        // A value of another kind is kept in a backup before a save replaces it.
        if (veilig::contains(m_prefs, SLEUTEL))
            if (const auto vorm = veilig::teksVorm(m_prefs, SLEUTEL)) {
                qCWarning(lcStoor) << "stored history of another kind, kept as a backup";
                rugsteun(*vorm);
            }
        return;
    }

    // Collected in a local list, so an exception half way leaves m_entries empty instead of partly
    // filled.
    QList<HistoryEntry> gelees;
    bool volledig = true;
    try {
        // Undoes the steps of save in reverse order; a failure that throws ends in the catch
        // below.
        const QByteArray data = zlibUitpak(B64::decode(*s), MAKS_UITPAK);
        const QString teks = vanUtf8(data);
        // save joins lines with "\n" only; the other line ends are accepted on reading.
        static const QRegularExpression lynEinde(QStringLiteral("\r\n|\r|\n"));
        for (const QString &l : teks.split(lynEinde)) {
            if (teks::isBlank(l))
                continue;
            if (auto e = leesLyn(l, volledig))
                gelees << *e;
            else
                volledig = false;
        }
    } catch (const std::exception &e) {
        qCWarning(lcStoor) << "stored history unreadable, kept as a backup:" << e.what();
        rugsteun(*s);
        return;
    }
    // Lines that could not be read are kept too, as the whole value they came in.
    if (!volledig) {
        qCWarning(lcStoor) << "stored history lines unreadable, the whole history kept as a backup";
        rugsteun(*s);
    }
    // The stored order is not relied on, as the rest of the class expects newest first.
    sorteer(gelees);
    m_entries = gelees;
}

void HistoryStore::rugsteun(const QString &waarde)
{
    const QStringList sleutels = [&] {
        QStringList l;
        const QSet<QString> alle = m_prefs.sleutels();
        for (const QString &k : alle)
            if (k.startsWith(RUGSTEUN))
                l << k;
        return l;
    }();
    // Loading does not rewrite the main value, so until the next save each start meets the same
    // unreadable text; without this check each would add another copy.
    for (const QString &k : sleutels)
        if (veilig::string(m_prefs, k) == waarde)
            return;
    // The current time forms the key, raised until it is free: with backups at 1000 and 1001, a
    // new one at 1000 goes to 1002.
    qint64 ms = nouMillis();
    while (sleutels.contains(RUGSTEUN + QString::number(ms)))
        ++ms;
    auto r = m_prefs.edit();
    r.putString(RUGSTEUN + QString::number(ms), waarde);
    if (!r.apply())
        qCWarning(lcStoor) << "history backup could not be written";
}

// Encodes a given list from scratch, without the line cache; its format must stay the same as the
// one save writes.
QString HistoryStore::enkodeer(const QList<HistoryEntry> &entries)
{
    QStringList lyne;
    lyne.reserve(entries.size());
    for (const HistoryEntry &e : entries)
        lyne << lyn(e);
    return B64::encode(zlibPak(naUtf8(lyne.join(u'\n'))));
}

// Writes the whole list, reusing the text of unchanged entries. m_gehou ends true only if the
// store accepted the write; it is cleared first so that the early return after an exception leaves
// it false.
void HistoryStore::save()
{
    m_gehou = false;
    QString waarde;
    try {
        // A fresh cache filled from the current entries only, so lines of removed entries drop
        // out.
        QHash<QString, std::pair<HistoryEntry, QString>> lyne;
        lyne.reserve(m_entries.size());
        QStringList teks;
        teks.reserve(m_entries.size());
        for (const HistoryEntry &e : m_entries) {
            const QString id = e.id();
            const auto oud = m_lyne.constFind(id);
            // The id alone is not enough: after setPaid it is unchanged but the line is not, so
            // the cached copy must equal the entry in full.
            const QString l = oud != m_lyne.constEnd() && oud->first == e ? oud->second : lyn(e);
            teks << l;
            lyne.insert(id, {e, l});
        }
        waarde = B64::encode(zlibPak(naUtf8(teks.join(u'\n'))));
        // Replaced only once encoding has succeeded. After an exception the old cache stays
        // usable, since each line is compared with its entry before reuse.
        m_lyne = std::move(lyne);
    } catch (const std::exception &e) {
        // Out of memory in zlib: the list stays in memory and the next change writes it.
        qCWarning(lcStoor) << "history not encoded, kept in memory until the next change:" << e.what();
        return;
    }
    auto r = m_prefs.edit();
    r.putString(SLEUTEL, waarde);
    m_gehou = r.apply();
    if (!m_gehou)
        qCDebug(lcStoor) << "history could not be written";
}

// Swaps the list in before signalling, so slots see the new entries, though they may run before
// save has written them. Callers save even when nothing changed here, which retries an earlier
// failed write.
void HistoryStore::stel(QList<HistoryEntry> nuut)
{
    if (nuut == m_entries)
        return;
    m_entries = std::move(nuut);
    emit entriesChanged();
}

std::optional<HistoryEntry> HistoryStore::get(const QString &id)
{
    verseker();
    for (const HistoryEntry &e : m_entries)
        if (e.id() == id)
            return e;
    return std::nullopt;
}

// Replaces the entry with the same id or adds a new one, so an id occurs once afterwards. The new
// entry goes in first and the sort is stable, which puts it ahead of others with the same
// dateMillis.
void HistoryStore::upsert(const HistoryEntry &e)
{
    verseker();
    const QString id = e.id();
    QList<HistoryEntry> nuut;
    nuut.reserve(m_entries.size() + 1);
    nuut << e;
    for (const HistoryEntry &x : m_entries)
        if (x.id() != id)
            nuut << x;
    sorteer(nuut);
    stel(std::move(nuut));
    save();
}

// An unknown id changes nothing and sends no signal, but the list is still saved.
void HistoryStore::setPaid(const QString &id, bool paid)
{
    verseker();
    QList<HistoryEntry> nuut = m_entries;
    for (HistoryEntry &e : nuut)
        if (e.id() == id)
            e.ekBetaal = paid;
    stel(std::move(nuut));
    save();
}

// Flips the mark of each person in the settlement whose name matches by teks::naamGelyk. The
// entry's own ekBetaal stays as it is, even if that person is this user. An entry without a
// settlement is left alone.
void HistoryStore::togglePersonPaid(const QString &id, const QString &person)
{
    verseker();
    QList<HistoryEntry> nuut = m_entries;
    for (HistoryEntry &e : nuut) {
        if (e.id() != id || !e.settled)
            continue;
        SettledBill s = *e.settled;
        for (SettledPerson &p : s.people)
            if (teks::naamGelyk(p.name, person))
                p.paid = !p.paid;
        e.settled = s;
        break;
    }
    stel(std::move(nuut));
    save();
}

void HistoryStore::remove(const QString &id)
{
    verseker();
    QList<HistoryEntry> nuut;
    for (const HistoryEntry &e : m_entries)
        if (e.id() != id)
            nuut << e;
    stel(std::move(nuut));
    save();
}

void HistoryStore::veeEieBetaalInfoUit()
{
    verseker();
    QList<HistoryEntry> nuut = m_entries;
    for (HistoryEntry &e : nuut) {
        // Only host entries carry this user's own details; those in a guest entry belong to the
        // host and are still needed to pay.
        if (e.rol != Rol::GASHEER || !e.settled)
            continue;
        SettledBill s = *e.settled;
        s.betaalInfo = {};
        e.settled = s;
    }
    stel(std::move(nuut));
    save();
    // Backups are raw copies of earlier stored values, so clearing the list does not reach the
    // details inside them. All of them go, along with any unreadable lines they preserved.
    auto r = m_prefs.edit();
    const QSet<QString> alle = m_prefs.sleutels();
    for (const QString &k : alle)
        if (k.startsWith(RUGSTEUN))
            r.remove(k);
    if (!r.apply())
        qCDebug(lcStoor) << "history backups, which may hold payment details, not removed";
}

// Looks for the host's payment lines in a fixed order: those kept in the guest entry, then those
// of its settlement, then those of the bill passed in. The first that is not empty wins, so
// details recorded earlier take precedence over a newer bill.
QStringList HistoryStore::vertroudeBetaal(const QString &sessionId, const std::optional<TableBill> &gasRekening)
{
    verseker();
    if (const auto gas = get(QStringLiteral("GAS:") + sessionId)) {
        if (!gas->vertroudeBetaal.isEmpty())
            return gas->vertroudeBetaal;
        if (gas->settled && !gas->settled->betaalInfo.isEmpty())
            return gas->settled->betaalInfo;
    }
    // Details from another table's bill must not be used for this session.
    if (gasRekening && gasRekening->sessionId == sessionId)
        return gasRekening->betaalInfo;
    return {};
}

void HistoryStore::startGuest(const TableBill &bill, const QString &myName, qint64 estimateCents, qint64 now)
{
    verseker();
    const auto oud = get(QStringLiteral("GAS:") + bill.sessionId);
    // A settled entry is final here: a late bill must not turn it back into an estimate.
    if (oud && oud->afgehandel)
        return;
    HistoryEntry e;
    e.sessionId = bill.sessionId;
    e.rol = Rol::GAS;
    e.hostName = bill.hostName;
    // A repeated start keeps the first date, and with it the entry's place in the list; the paid
    // mark below is carried over too.
    e.dateMillis = oud ? oud->dateMillis : now;
    e.myName = myName;
    e.myTotalCents = estimateCents;
    e.billCents = bill.totalCents();
    e.afgehandel = false;
    e.ekBetaal = oud ? oud->ekBetaal : false;
    e.settled = std::nullopt;
    // Payment lines kept from the first bill stay, even if a later bill for the session brings
    // others.
    e.vertroudeBetaal = oud && !oud->vertroudeBetaal.isEmpty() ? oud->vertroudeBetaal : bill.betaalInfo;
    upsert(e);
}

// Records a settlement and returns the entry's id. A message about a split this host has already
// settled only adds paid marks; otherwise the entry is built anew, carrying over the paid mark
// and, unless vertrouNuut is set, the earlier payment lines.
QString HistoryStore::settle(const SettledBill &settled, Rol rol, const QString &myName, bool vanBoodskap,
                             bool vertrouNuut)
{
    verseker();
    const QString id = rolNaam(rol) + u':' + settled.sessionId;
    const auto oud = get(id);

    // Amounts, people and details in the message are ignored, and marks are only added. If Ben is
    // stored as paid and the message marks only Ana, both end up paid.
    if (vanBoodskap && rol == Rol::GASHEER && oud && oud->settled) {
        QSet<QString> betaal;
        for (const SettledPerson &p : settled.people)
            if (p.paid)
                betaal.insert(p.name.toLower());
        HistoryEntry e = *oud;
        SettledBill s = *oud->settled;
        for (SettledPerson &p : s.people)
            if (betaal.contains(p.name.toLower()))
                p.paid = true;
        e.settled = s;
        upsert(e);
        return oud->id();
    }

    // If myName matches no person in the settlement, the name is kept as given and the share
    // becomes 0.
    const auto p = settled.personNamed(myName);
    HistoryEntry e;
    e.sessionId = settled.sessionId;
    e.rol = rol;
    e.hostName = settled.hostName;
    e.dateMillis = settled.dateMillis;
    e.myName = p ? p->name : myName;
    e.myTotalCents = p ? p->totalCents : 0;
    e.billCents = settled.billCents;
    e.afgehandel = true;
    // Once set, the user's own paid mark survives a new settlement that does not show it.
    e.ekBetaal = (p && p->paid) || (oud && oud->ekBetaal);
    e.settled = settled;
    // The earlier lines stay in force even when the new settlement holds different ones, which
    // remain visible in e.settled.
    e.vertroudeBetaal = vertrouNuut || !oud || oud->vertroudeBetaal.isEmpty() ? settled.betaalInfo
                                                                              : oud->vertroudeBetaal;
    upsert(e);
    return e.id();
}

} // namespace brenvala
