/*
 * Hashes and prints the settlement types, freezes an engine result into the form that is shared,
 * and turns that form into message text and back. toSettled copies names and amounts out of a
 * Settlement, encode writes the copy as one header record followed by one record per person, and
 * decode reads such a text back or gives nothing. encode and lees agree by field position alone,
 * so a change of order in one must be made in the other too.
 */
#include "core/Logboek.h"
#include "core/split/Codec.h"
#include "core/split/Diagnose.h"
#include "core/split/SettledBill.h"
#include "core/split/SettledCodec.h"
#include "core/split/Velde.h"

namespace brenvala {

size_t qHash(const PersonLine &l, size_t seed) noexcept
{
    return qHashMulti(seed, l.itemName, l.shareCents, l.sharedWith);
}

size_t qHash(const PersonBill &p, size_t seed) noexcept
{
    size_t h = qHashMulti(seed, p.name, p.subtotalCents, p.vatCents, p.tipCents, p.totalCents, p.roundingCents);
    // The hash so far seeds the next line, so the order of the lines counts, as it does for
    // operator==.
    for (const auto &l : p.lines)
        h = qHash(l, h);
    return h;
}

size_t qHash(const Settlement &s, size_t seed) noexcept
{
    size_t h = qHashMulti(seed, s.unclaimedCents, s.billCents, s.tipCents, s.paidCents, s.vatCents, s.vatInclusive,
                          s.roundingCents);
    for (const auto &p : s.people)
        h = qHash(p, h);
    // Both id lists continue from the running hash, which keeps their order significant too.
    h = qHashRange(s.unclaimedIds.begin(), s.unclaimedIds.end(), h);
    return qHashRange(s.oorgekies.begin(), s.oorgekies.end(), h);
}

QString toString(const PersonLine &l)
{
    return diagnose::Rekord("PersonLine")
        .veld("itemName", l.itemName)
        .veld("shareCents", l.shareCents)
        .veld("sharedWith", l.sharedWith)
        .klaar();
}

QString toString(const PersonBill &p)
{
    return diagnose::Rekord("PersonBill")
        .veld("name", p.name)
        .veld("lines", p.lines)
        .veld("subtotalCents", p.subtotalCents)
        .veld("vatCents", p.vatCents)
        .veld("tipCents", p.tipCents)
        .veld("totalCents", p.totalCents)
        .veld("roundingCents", p.roundingCents)
        .klaar();
}

QString toString(const Settlement &s)
{
    return diagnose::Rekord("Settlement")
        .veld("people", s.people)
        .veld("unclaimedIds", s.unclaimedIds)
        .veld("unclaimedCents", s.unclaimedCents)
        .veld("billCents", s.billCents)
        .veld("tipCents", s.tipCents)
        .veld("paidCents", s.paidCents)
        .veld("vatCents", s.vatCents)
        .veld("vatInclusive", s.vatInclusive)
        .veld("roundingCents", s.roundingCents)
        .veld("oorgekies", s.oorgekies)
        .klaar();
}

size_t qHash(const SettledLine &l, size_t seed) noexcept
{
    return qHashMulti(seed, l.name, l.shareCents, l.sharedWith);
}

size_t qHash(const SettledPerson &p, size_t seed) noexcept
{
    size_t h = qHashMulti(seed, p.name, p.totalCents, p.subtotalCents, p.vatCents, p.tipCents, p.paid);
    for (const auto &l : p.lines)
        h = qHash(l, h);
    return h;
}

size_t qHash(const SettledBill &b, size_t seed) noexcept
{
    size_t h = qHashMulti(seed, b.sessionId, b.hostName, b.dateMillis, b.tipBp, b.vatBp, b.vatInclusive, b.billCents);
    for (const auto &p : b.people)
        h = qHash(p, h);
    // operator== compares the payment lines as well, so each is folded in with the running hash
    // ahead of it.
    for (const auto &r : b.betaalInfo)
        h = qHashMulti(h, r);
    return h;
}

QString toString(const SettledLine &l)
{
    return diagnose::Rekord("SettledLine")
        .veld("name", l.name)
        .veld("shareCents", l.shareCents)
        .veld("sharedWith", l.sharedWith)
        .klaar();
}

QString toString(const SettledPerson &p)
{
    return diagnose::Rekord("SettledPerson")
        .veld("name", p.name)
        .veld("totalCents", p.totalCents)
        .veld("subtotalCents", p.subtotalCents)
        .veld("vatCents", p.vatCents)
        .veld("tipCents", p.tipCents)
        .veld("paid", p.paid)
        .veld("lines", p.lines)
        .klaar();
}

QString toString(const SettledBill &b)
{
    return diagnose::Rekord("SettledBill")
        .veld("sessionId", b.sessionId)
        .veld("hostName", b.hostName)
        .veld("dateMillis", b.dateMillis)
        .veld("tipBp", b.tipBp)
        .veld("vatBp", b.vatBp)
        .veld("vatInclusive", b.vatInclusive)
        .veld("billCents", b.billCents)
        .veld("people", b.people)
        .veld("betaalInfo", QList<QString>(b.betaalInfo))
        .klaar();
}

namespace {

// Same length, and each unit equal, or equal once both are upper or lower case.
bool gelykSonderHoof(QStringView a, QStringView b)
{
    // Units are compared pairwise, so a letter whose capital form is longer, such as ß against SS,
    // does not match.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar x = a[i];
        const QChar y = b[i];
        // One shared form is enough: ς and σ differ in lower case, but both become Σ in upper
        // case.
        if (x != y && x.toUpper() != y.toUpper() && x.toLower() != y.toLower())
            return false;
    }
    return true;
}

} // namespace

std::optional<SettledPerson> SettledBill::personNamed(QStringView name) const
{
    const QStringView soek = Codec::trimWit(name);
    const SettledPerson *gevind = nullptr;
    for (const auto &p : people) {
        if (!gelykSonderHoof(Codec::trimWit(p.name), soek))
            continue;
        // A second match makes the name ambiguous: with Anna and ANNA in people, a search for anna
        // gives none rather than the first.
        if (gevind)
            return std::nullopt;
        gevind = &p;
    }
    if (!gevind)
        return std::nullopt;
    return *gevind;
}

// Carries over part of the settlement: unclaimed and over-claimed items, the overall tip, VAT and
// paid sums and the rounding amounts have no place in SettledBill. The rates come from the
// arguments, not from bill.
SettledBill toSettled(const Settlement &s, const TableBill &bill, qint32 tipBp, qint32 vatBp, const QSet<QString> &paid,
                      qint64 now)
{
    SettledBill b;
    b.sessionId = bill.sessionId;
    b.hostName = bill.hostName;
    b.dateMillis = now;
    b.tipBp = tipBp;
    b.vatBp = vatBp;
    b.vatInclusive = s.vatInclusive;
    b.billCents = s.billCents;
    b.people.reserve(s.people.size());
    for (const auto &p : s.people) {
        // The lookup lowers the name but does not trim it, so an entry in paid must keep any
        // surrounding spaces. The final {} is the empty line list, filled below.
        SettledPerson sp{p.name, p.totalCents, p.subtotalCents, p.vatCents, p.tipCents, paid.contains(p.name.toLower()),
                         {}};
        sp.lines.reserve(p.lines.size());
        for (const auto &l : p.lines)
            sp.lines.append(SettledLine{l.itemName, l.shareCents, l.sharedWith});
        b.people.append(std::move(sp));
    }
    return b;
}

namespace SettledCodec {

namespace {

using namespace Codec;

using velde::getal;
using velde::veld;

// Both ends are allowed: with hoogste 10000, 0 and 10000 pass, while -1 and 10001 throw.
qint32 koers(QStringView s, qint32 hoogste)
{
    const auto v = leesInt(s);
    if (!v || *v < 0 || *v > hoogste)
        throw std::invalid_argument("koers");
    return *v;
}

SettledPerson leesPersoon(QStringView rekord, bool plaaslik)
{
    const auto velde = rekord.split(VELD);
    // Seven fields are the minimum, the paid flag and the lines being the last two; further fields
    // are ignored.
    if (velde.size() < 7)
        throw std::invalid_argument("persoon");
    SettledPerson p;
    // An empty field means no lines. Splitting it would still give one empty piece, which the
    // three-part check below would refuse.
    if (!velde[6].isEmpty()) {
        const auto lyne = velde[6].split(GROEP);
        // The line limit binds received codes; the app's own copy may exceed it.
        if (!plaaslik && lyne.size() > MAX_ITEMS)
            throw std::invalid_argument("lyne");
        p.lines.reserve(lyne.size());
        for (const QStringView lyn : lyne) {
            const auto dele = lyn.split(LYS);
            if (dele.size() < 3)
                throw std::invalid_argument("lyn");
            // The range 1 to 999 holds for the app's own copy as well.
            const auto met = leesInt(dele[2]);
            if (!met || *met < 1 || *met > 999)
                throw std::invalid_argument("sharedWith");
            p.lines.append(SettledLine{naam(dele[0]), bedrag(dele[1], true, plaaslik), *met});
        }
    }
    p.name = naam(velde[0]);
    p.totalCents = bedrag(velde[1], false, plaaslik);
    p.subtotalCents = bedrag(velde[2], true, plaaslik);
    p.vatCents = bedrag(velde[3], false, plaaslik);
    p.tipCents = bedrag(velde[4], false, plaaslik);
    // Anything other than exactly 1 reads as unpaid instead of failing the decode.
    p.paid = velde[5] == u"1";
    return p;
}

// Returns a complete bill or throws, so no half-read bill reaches the caller. plaaslik picks the
// size limit for unwrapping and lifts the limits on people and lines.
SettledBill lees(QStringView text, bool plaaslik)
{
    const QString teks = ontraam(text, SETTLED_PREFIX, plaaslik ? PLAASLIK_MAX : ONTVANG_MAX);
    const auto rekords = QStringView(teks).split(REKORD);
    // split keeps empty parts, so index 0 exists in both lists even for an empty text.
    const auto kop = rekords[0].split(VELD);
    if (kop[0] != u"1")
        throw std::invalid_argument("weergawe");
    // The header is one of the records, hence one less for the people.
    if (!plaaslik && rekords.size() - 1 > MAX_MENSE)
        throw std::invalid_argument("mense");

    SettledBill b;
    b.people.reserve(rekords.size() - 1);
    for (qsizetype k = 1; k < rekords.size(); ++k)
        b.people.append(leesPersoon(rekords[k], plaaslik));
    // The payment lines are the one optional header field: nine fields pass kop[8] on, eight pass
    // none. Fields 1 to 7 are read through veld, which throws when one is missing.
    b.betaalInfo = betaalReels(kop.size() > 8 ? std::optional<QStringView>(kop[8]) : std::nullopt);
    b.tipBp = koers(veld(kop, 4), 10000);
    b.vatBp = koers(veld(kop, 5), 5000);
    b.sessionId = tafelKode(veld(kop, 1));
    b.hostName = naam(veld(kop, 2));
    const auto datum = leesLong(veld(kop, 3));
    if (!datum)
        throw GetalFout();
    b.dateMillis = *datum;
    b.vatInclusive = veld(kop, 6) == u"1";
    b.billCents = bedrag(veld(kop, 7), false, plaaslik);
    return b;
}

} // namespace

QString encode(const SettledBill &b)
{
    QStringList betaal;
    for (const auto &r : b.betaalInfo)
        betaal << clean(r);
    // Positions as lees reads them: 0 the format mark, 1 session, 2 host, 3 date, 4 tip rate, 5
    // VAT rate, 6 the inclusive flag, 7 the bill amount, 8 the payment lines joined by LYS.
    QString t = QStringLiteral("1") + VELD + clean(b.sessionId) + VELD + clean(b.hostName) + VELD + getal(b.dateMillis)
        + VELD + getal(b.tipBp) + VELD + getal(b.vatBp) + VELD + (b.vatInclusive ? u'1' : u'0') + VELD
        + getal(b.billCents) + VELD + betaal.join(LYS);
    for (const auto &p : b.people) {
        QStringList lyne;
        // The separators nest: LYS within a line, GROEP between lines, VELD between fields. A 2500
        // cent share of Castle split by two becomes Castle, 2500 and 2 with LYS between them.
        for (const auto &l : p.lines)
            lyne << clean(l.name) + LYS + getal(l.shareCents) + LYS + getal(l.sharedWith);
        // REKORD goes ahead of each person, so a bill without people is the header alone and reads
        // back with an empty list.
        t += REKORD + clean(p.name) + VELD + getal(p.totalCents) + VELD + getal(p.subtotalCents) + VELD
            + getal(p.vatCents) + VELD + getal(p.tipCents) + VELD + (p.paid ? u'1' : u'0') + VELD + lyne.join(GROEP);
    }
    return omraam(SETTLED_PREFIX, t);
}

std::optional<SettledBill> decode(QStringView text, bool plaaslik)
{
    // Parsing reports faults by throwing; here they become an empty result, with the reason kept
    // in the debug log.
    try {
        return lees(text, plaaslik);
    } catch (const std::exception &e) {
        qCDebug(lcKern) << "settled code refused:" << e.what();
        return std::nullopt;
    }
}

} // namespace SettledCodec
} // namespace brenvala
