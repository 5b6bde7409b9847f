/*
 * Writes and reads the bill and claim messages, whose fields are joined by control characters,
 * then encoded as UTF-8, compressed and written as base64url behind a prefix. Encoders finish in
 * omraam; ontraam undoes those steps for leesBill and leesClaim, which check the fields. Whatever
 * std::exception these raise ends in decodeBill or decodeClaim, which log it and return no value.
 * Fields are known by position alone, so encoder and parser must change together, and new ones
 * belong at the end.
 */
#include "core/Logboek.h"
#include "core/platform/Zlib.h"
#include "core/split/B64.h"
#include "core/split/Codec.h"
#include "core/split/Utf8.h"
#include "core/split/Velde.h"

#include <exception>

namespace brenvala::Codec {

QByteArray deflate(const QByteArray &data)
{
    return zlibPak(data);
}

QByteArray inflate(const QByteArray &data, qint32 maxBytes)
{
    return zlibUitpak(data, maxBytes);
}

QString omraam(QLatin1String prefix, QStringView teks)
{
    return prefix + B64::encode(zlibPak(naUtf8(teks)));
}

QString ontraam(QStringView text, QLatin1String prefix, qint32 cap)
{
    const auto kode = findCode(text, prefix);
    if (!kode)
        throw std::invalid_argument("geen kode");
    // The prefix is cut off first because its colon is outside the base64url alphabet and would
    // make decode throw.
    const QByteArray data = zlibUitpak(B64::decode(QStringView(*kode).sliced(prefix.size())), cap);
    return data.isEmpty() ? QString() : vanUtf8(data);
}

namespace {

using velde::getal;
using velde::veld;

QString sny(QString s, qsizetype n)
{
    if (s.size() > n)
        s.truncate(n);
    return s;
}

bool isLeeg(QStringView s)
{
    for (const QChar c : s)
        if (!isWitspasie(c.unicode()))
            return false;
    return true;
}

BillItem leesItem(QStringView rekord, bool plaaslik)
{
    const auto velde = rekord.split(VELD);
    qint32 qty = 1;
    if (velde.size() > 2) {
        // A quantity that is not a number leaves qty at 1, but a number outside 1 to 999 refuses
        // the whole bill, a stored one included.
        if (const auto q = leesInt(velde[2])) {
            if (*q < 1 || *q > 999)
                throw std::invalid_argument("qty");
            qty = *q;
        }
    }
    const qint64 cents = bedrag(veld(velde, 1), true, plaaslik);
    const QString name = naam(velde[0]);
    // The flag holds only for a positive amount, so a discount or a zero line is never marked as
    // shared.
    const bool almal = velde.size() > 3 && velde[3] == u"1" && cents > 0;
    return BillItem{name, cents, qty, almal};
}

TableBill leesBill(QStringView text, bool plaaslik)
{
    const QString teks = ontraam(text, BILL_PREFIX, plaaslik ? PLAASLIK_MAX : ONTVANG_MAX);
    const auto rekords = QStringView(teks).split(REKORD);
    // Splitting yields at least one piece even for empty text, so rekords[0] and kop[0] exist; an
    // empty message fails on the version test.
    const auto kop = rekords[0].split(VELD);
    if (kop[0] != u"1")
        throw std::invalid_argument("weergawe");
    // The first record is the header, hence the minus one. Counting before parsing refuses an
    // oversized bill early.
    if (!plaaslik && rekords.size() - 1 > MAX_ITEMS)
        throw std::invalid_argument("items");

    TableBill b;
    b.items.reserve(rekords.size() - 1);
    for (qsizetype k = 1; k < rekords.size(); ++k)
        b.items.append(leesItem(rekords[k], plaaslik));

    const auto tip = leesInt(veld(kop, 3));
    if (!tip || *tip < 0 || *tip > 10000)
        throw std::invalid_argument("tip");
    b.tipBp = *tip;
    b.vatBp = 0;
    if (kop.size() > 4) {
        // Unlike the tip, which must be a number, an absent or unreadable value here leaves vatBp
        // at 0; only a number out of range refuses the bill.
        if (const auto vat = leesInt(kop[4])) {
            if (*vat < 0 || *vat > 5000)
                throw std::invalid_argument("btw");
            b.vatBp = *vat;
        }
    }
    // Only a literal "0" switches this off; a missing field or other text counts as inclusive.
    b.vatInclusive = !(kop.size() > 5 && kop[5] == u"0");
    b.betaalInfo = betaalReels(kop.size() > 6 ? std::optional<QStringView>(kop[6]) : std::nullopt);
    // A malformed live-table code is dropped rather than refusing the bill.
    b.lewendig = kop.size() > 7 && isGeheim(kop[7]) ? kop[7].toString() : QString();
    b.sessionId = plaaslik ? clean(veld(kop, 1)) : tafelKode(veld(kop, 1));
    b.hostName = naam(veld(kop, 2));

    // Discount lines are allowed one by one, so the sum can be judged only once the bill is filled
    // in.
    if (!plaaslik && b.totalCents() < 0)
        throw std::invalid_argument("totaal");
    return b;
}

Claim leesClaim(QStringView text)
{
    const QString teks = ontraam(text, CLAIM_PREFIX, ONTVANG_MAX);
    const auto velde = QStringView(teks).split(VELD);
    if (velde[0] != u"1")
        throw std::invalid_argument("weergawe");
    const QStringView keuses = veld(velde, 3);

    Claim c;
    // A blank list is a claim without picks; splitting it would give one entry that fails as a
    // number.
    if (!isLeeg(keuses)) {
        // "3:2,7" gives itemIds 3 and 7 and aantal 3=2. A bare repeat keeps the earlier units, so
        // "3:2,3" still has 2 for item 3.
        for (const QStringView inskrywing : keuses.split(u',')) {
            const auto dele = inskrywing.split(u':');
            if (dele.size() > 2)
                throw std::invalid_argument("keuse");
            const auto id = leesInt(dele[0]);
            if (!id)
                throw GetalFout();
            c.itemIds.insert(*id);
            if (dele.size() == 2) {
                const auto n = leesInt(dele[1]);
                if (!n)
                    throw GetalFout();
                c.aantal[*id] = *n; // the last entry for an id wins
            }
        }
    }
    // The ranges are checked on the merged result, so an overridden count is not judged: "3:0,3:2"
    // passes with 2. Ids run from 0 to 499.
    for (const qint32 id : c.itemIds)
        if (id < 0 || id >= MAX_ITEMS)
            throw std::invalid_argument("id");
    for (const auto &[id, n] : c.aantal)
        if (n < 1 || n > 999)
            throw std::invalid_argument("aantal");

    c.person = naam(velde[2]);
    if (c.person.isEmpty())
        throw std::invalid_argument("persoon");
    c.van = velde.size() > 4 ? sny(clean(velde[4]), 16) : QString();
    c.sessionId = tafelKode(velde[1]);
    return c;
}

} // namespace

QString encodeBill(const TableBill &b)
{
    QStringList betaal;
    for (const auto &r : b.betaalInfo)
        betaal << clean(r);
    QString t = QStringLiteral("1") + VELD + clean(b.sessionId) + VELD + clean(b.hostName) + VELD + getal(b.tipBp)
        + VELD + getal(b.vatBp) + VELD + (b.vatInclusive ? u'1' : u'0') + VELD + betaal.join(LYS);
    // The payment field before this is written even when empty, which keeps the live-table code at
    // position 7, where leesBill looks for it.
    if (!b.lewendig.isEmpty())
        t += VELD + b.lewendig;
    for (const auto &i : b.items) {
        t += REKORD + clean(i.name) + VELD + getal(i.cents) + VELD + getal(i.qty);
        if (i.almal)
            t += VELD + QStringLiteral("1");
    }
    return omraam(BILL_PREFIX, t);
}

std::optional<TableBill> decodeBill(QStringView text, bool plaaslik)
{
    try {
        return leesBill(text, plaaslik);
    } catch (const std::exception &e) {
        // A GetalFout carries an empty text, so for it the log line ends after the colon.
        qCDebug(lcKern) << "bill code refused:" << e.what();
        return std::nullopt;
    }
}

QString encodeClaim(const Claim &c)
{
    QStringList keuses;
    for (const qint32 id : c.itemIds) {
        // stuks gives a count only above 0, so other picks go out as a bare id, which leesClaim
        // reads as a pick without units.
        if (const auto n = c.stuks(id))
            keuses << getal(id) + u':' + getal(*n);
        else
            keuses << getal(id);
    }
    QString t = QStringLiteral("1") + VELD + clean(c.sessionId) + VELD + clean(c.person) + VELD + keuses.join(u',');
    if (!c.van.isEmpty())
        t += VELD + clean(c.van);
    return omraam(CLAIM_PREFIX, t);
}

std::optional<Claim> decodeClaim(QStringView text)
{
    try {
        return leesClaim(text);
    } catch (const std::exception &e) {
        qCDebug(lcKern) << "claim code refused:" << e.what();
        return std::nullopt;
    }
}

} // namespace brenvala::Codec
