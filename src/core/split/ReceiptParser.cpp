/*
 * Turns the recognised text boxes of a receipt into bill items and a printed total. parse passes
 * the boxes to groupRows, which gathers them into lines of text from top to bottom, and passes
 * those to parseRows, which reads each row by itself. There the last price on the row is found
 * first, the text before it becomes the name, and word lists then decide whether the row is a
 * total, is dropped or becomes an item. The patterns for this are built once and only read
 * afterwards. Hashes and diagnostic texts of the two record types are here too.
 */
#include "core/split/ReceiptParser.h"

#include "core/split/Codec.h"
#include "core/split/Diagnose.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace brenvala {

qint32 OcrLine::centerY() const
{
    // In 32 bits, wrapping instead of overflowing for boxes at the ends of the range.
    return qint32(quint32(top) + quint32(bottom)) / 2;
}

qint32 OcrLine::height() const
{
    const qint32 h = qint32(quint32(bottom) - quint32(top));
    // Keeps the limit in groupRows above zero: with a height of 0, two boxes on the very same
    // centre would fail its strict comparison.
    return h < 1 ? 1 : h;
}

size_t qHash(const OcrLine &l, size_t seed) noexcept
{
    return qHashMulti(seed, l.text, l.left, l.top, l.right, l.bottom);
}

size_t qHash(const ParsedReceipt &r, size_t seed) noexcept
{
    // has_value is hashed on its own so that a missing total and a total of 0 give different
    // input.
    size_t h = qHashMulti(seed, r.totalCents.has_value(), r.totalCents.value_or(0));
    for (const auto &i : r.items)
        h = qHash(i, h);
    return h;
}

QString toString(const OcrLine &l)
{
    return diagnose::Rekord("OcrLine")
        .veld("text", l.text)
        .veld("left", l.left)
        .veld("top", l.top)
        .veld("right", l.right)
        .veld("bottom", l.bottom)
        .klaar();
}

QString toString(const ParsedReceipt &r)
{
    return diagnose::Rekord("ParsedReceipt").veld("items", r.items).veld("totalCents", r.totalCents).klaar();
}

namespace ReceiptParser {

namespace {

QRegularExpression maak(const QString &patroon, QRegularExpression::PatternOptions opsies = {})
{
    QRegularExpression re(patroon, opsies);
    re.optimize(); // compiled now, under the one-time guard of the caller's static
    return re;
}

constexpr auto GEEN_HOOF = QRegularExpression::CaseInsensitiveOption;
constexpr auto UNICODE = QRegularExpression::UseUnicodePropertiesOption;

// \b next to non-ASCII letters needs Unicode properties; \d stays ASCII without them.
QRegularExpression woorde(const QStringList &lys)
{
    // The words go into the pattern unescaped, so an entry may not hold regex characters it
    // doesn't mean. The boundaries keep "tip" from matching inside "tipple".
    return maak(QStringLiteral("\\b(") + lys.join(QLatin1Char('|')) + QStringLiteral(")\\b"), GEEN_HOOF | UNICODE);
}

struct Patrone {
    // Group 1 is the whole part, group 2 the two decimals: "1 234,50" gives "1 234" and "50". The
    // checks on both sides refuse a piece of a longer number, so "12.345" has no price.
    QRegularExpression prys = maak(QStringLiteral("(?<![\\d.,])(\\d{1,3}(?:[ ,.]\\d{3})+|\\d+)[.,](\\d{2})(?!\\d)"));
    // What may follow the price: up to two letters or marks, then a minus, as in "25.00 A" or
    // "12.50-". Group 1 is that minus.
    QRegularExpression stert = maak(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*[A-Za-z*#]{0,2}\\s*(-)?\\s*")));
    // "2 x Bier", "2x Bier" and "2 Bier" all give "2" and "Bier". The blank before the name is
    // required, as is a letter in it.
    QRegularExpression voorAantal = maak(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,2})\\s*[xX\u00D7@*]?\\s+(.*\\p{L}.*)")));
    QRegularExpression agterAantal = maak(
        QRegularExpression::anchoredPattern(QStringLiteral("(.*\\p{L}.*?)\\s+[xX\u00D7]?(\\d{1,2})")));
    // Words that make a leading number part of the name: "3 course menu" is one menu, not three.
    QRegularExpression eenheid = maak(
        QStringLiteral("^(course|courses|gang|gange|piece|pieces|pc|pcs|stuk|stukke|layer|cheese|bean)\\b"),
        GEEN_HOOF | UNICODE);

    QRegularExpression skip = woorde({
        QStringLiteral("total"),      QStringLiteral("totaal"),
        QStringLiteral("subtotal"),   QStringLiteral("subtotaal"),
        QStringLiteral("tax"),        QStringLiteral("vat"),
        QStringLiteral("btw"),        QStringLiteral("change"),
        QStringLiteral("wisselgeld"), QStringLiteral("cash"),
        QStringLiteral("kontant"),    QStringLiteral("card"),
        QStringLiteral("kaart"),      QStringLiteral("credit"),
        QStringLiteral("visa"),       QStringLiteral("master"),
        QStringLiteral("mastercard"), QStringLiteral("amex"),
        QStringLiteral("tip"),        QStringLiteral("tips"),
        QStringLiteral("gratuity"),   QStringLiteral("fooi"),
        QStringLiteral("brenvala"),   QStringLiteral("balance"),
        QStringLiteral("balans"),     QStringLiteral("due"),
        QStringLiteral("tender"),     QStringLiteral("tendered"),
        QStringLiteral("payment"),    QStringLiteral("betaal"),
        QStringLiteral("betaling"),   QStringLiteral("rounding"),
        QStringLiteral("afronding"),  QStringLiteral("amount"),
        QStringLiteral("bedrag"),     QStringLiteral("debit"),
        QStringLiteral("speedpoint"), QStringLiteral("auth"),
        QStringLiteral("approved"),   QStringLiteral("service charge"),
        QStringLiteral("diensfooi"),
    });
    // Keeps a row such as "Total cash" from being taken as the total of the bill.
    QRegularExpression betaling = woorde({
        QStringLiteral("tender"),
        QStringLiteral("tendered"),
        QStringLiteral("change"),
        QStringLiteral("wisselgeld"),
        QStringLiteral("cash"),
        QStringLiteral("kontant"),
        QStringLiteral("card"),
        QStringLiteral("kaart"),
        QStringLiteral("paid"),
        QStringLiteral("betaal"),
        QStringLiteral("tip"),
        QStringLiteral("fooi"),
        QStringLiteral("brenvala"),
        QStringLiteral("gratuity"),
    });
    QRegularExpression totaal = woorde({
        QStringLiteral("total"),
        QStringLiteral("totaal"),
        QStringLiteral("amount due"),
        QStringLiteral("te betaal"),
        QStringLiteral("balance due"),
    });
    // "sub" is needed for "Sub total", where "total" stands as a word of its own and would match
    // totaal.
    QRegularExpression subtotaal = woorde({
        QStringLiteral("sub"),
        QStringLiteral("subtotal"),
        QStringLiteral("subtotaal"),
        QStringLiteral("sub-total"),
    });
    QRegularExpression afslag = woorde({
        QStringLiteral("discount"),
        QStringLiteral("korting"),
        QStringLiteral("afslag"),
        QStringLiteral("less"),
        QStringLiteral("promo"),
        QStringLiteral("promotion"),
        QStringLiteral("voucher"),
        QStringLiteral("koepon"),
        QStringLiteral("comp"),
        QStringLiteral("staff"),
    });

    QRegularExpression skeier = maak(QStringLiteral("[ ,.]"));
    QRegularExpression minusVoor = maak(QStringLiteral("-\\s*(R\\s*)?\\z"), GEEN_HOOF);
    QRegularExpression eenheidPrys = maak(QStringLiteral("\\s*@\\s*\\d+[.,]\\d{2}\\s*\\z"));
};

// Built at the first call and shared by every later one, so the patterns are not compiled again
// for each receipt.
const Patrone &patrone()
{
    static const Patrone p;
    return p;
}

bool vind(const QRegularExpression &re, QStringView s)
{
    return re.match(s).hasMatch();
}

// \s of a pattern with Unicode properties: tab to carriage return and the Z categories.
bool isPatroonSpasie(char32_t c)
{
    if (c >= 0x09 && c <= 0x0D)
        return true;
    const auto k = QChar::category(c);
    return k == QChar::Separator_Space || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
}

bool isWoordTeken(char32_t c)
{
    return c == U'_' || QChar::isLetterOrNumber(c);
}

// The code point that ends at index e (exclusive) and where it starts.
char32_t puntVoor(QStringView s, qsizetype e, qsizetype &begin)
{
    begin = e - 1;
    const QChar laag = s[begin];
    if (laag.isLowSurrogate() && begin > 0 && s[begin - 1].isHighSurrogate()) {
        --begin;
        return QChar::surrogateToUcs4(s[begin], laag);
    }
    return laag.unicode();
}

// The trailing clutter "(?:[\s@.:*-]|\b[Rr]\b)+$" taken off the end, written out so
// that a long run of blanks costs linear time instead of a backtracking search.
QStringView sonderRommel(QStringView s)
{
    qsizetype e = s.size();
    while (e > 0) {
        qsizetype b = 0;
        const char32_t c = puntVoor(s, e, b);
        if (isPatroonSpasie(c) || c == U'@' || c == U'.' || c == U':' || c == U'*' || c == U'-') {
            e = b;
            continue;
        }
        if (c == U'R' || c == U'r') {
            // What follows is clutter or the end, so only the side before needs a boundary.
            qsizetype vb = 0;
            if (b == 0 || !isWoordTeken(puntVoor(s, b, vb))) {
                e = b;
                continue;
            }
        }
        break;
    }
    return s.first(e);
}

QStringView trimEinde(QStringView s)
{
    qsizetype e = s.size();
    while (e > 0 && Codec::isWitspasie(s[e - 1].unicode()))
        --e;
    return s.first(e);
}

int letters(QStringView s)
{
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        if (QChar::isLetter(c))
            ++n;
    }
    return n;
}

// A number outside this range is no quantity, and the caller then leaves it in the name.
std::optional<int> aantal1tot50(QStringView s)
{
    const auto v = Codec::leesInt(s);
    if (v && *v >= 1 && *v <= 50)
        return *v;
    return std::nullopt;
}

} // namespace

QStringList groupRows(const QList<OcrLine> &lines)
{
    struct Kas {
        const OcrLine *lyn;
        // The centre is kept beside the pointer so that sorting doesn't work it out again at each
        // comparison.
        qint32 middel;
    };
    QList<Kas> kaste;
    kaste.reserve(lines.size());
    for (const auto &l : lines)
        kaste.append({&l, l.centerY()});
    std::stable_sort(kaste.begin(), kaste.end(), [](const Kas &a, const Kas &b) { return a.middel < b.middel; });

    struct Ry {
        qint32 middel;
        qint32 hoogte;
        QList<const OcrLine *> kaste;
    };
    QList<Ry> rye;
    for (const auto &k : kaste) {
        const qint32 h = k.lyn->height();
        // Points into rye, so it may only be used before the append below, which can move the
        // rows.
        Ry *plek = nullptr;
        for (auto &r : rye) {
            // In double, because the difference of two 32-bit centres may not fit 32 bits.
            const double verskil = std::abs(double(r.middel) - double(k.middel));
            // The smaller height sets the limit: heights 20 and 30 allow centres less than 12
            // apart. A row keeps the centre and height of its first box, so a slanted run of boxes
            // can't stretch it step by step.
            if (0.6 * double(std::min(r.hoogte, h)) > verskil) {
                plek = &r;
                break;
            }
        }
        if (plek)
            plek->kaste.append(k.lyn);
        else
            rye.append({k.middel, h, {k.lyn}});
    }

    QStringList uit;
    uit.reserve(rye.size());
    for (auto &r : rye) {
        std::stable_sort(r.kaste.begin(), r.kaste.end(),
                         [](const OcrLine *a, const OcrLine *b) { return a->left < b->left; });
        QStringList dele;
        for (const OcrLine *l : r.kaste)
            dele << Codec::trimWit(l->text).toString();
        // Two blanks, because the price pattern accepts one blank between thousands. Boxes "Cola
        // 2" and "150.00" thus stay a name and a price, and don't become 2 150.00.
        uit << dele.join(QStringLiteral("  "));
    }
    return uit;
}

ParsedReceipt parseRows(const QStringList &rows)
{
    const Patrone &p = patrone();
    ParsedReceipt uit;

    for (const QString &ry : rows) {
        QRegularExpressionMatch prys;
        // Keeps the last price: in "2 x Bier @ 25.00  50.00" that is 50.00, and the unit price
        // stays in the text before it.
        for (auto it = p.prys.globalMatch(ry); it.hasNext();)
            prys = it.next();
        if (!prys.hasMatch())
            continue;

        // The whole rest of the row must fit, so "10.50 per kg" is passed over.
        const auto stert = p.stert.match(QStringView(ry).sliced(prys.capturedEnd()));
        if (!stert.hasMatch())
            continue;
        const bool minusAgter = stert.capturedView(1) == u"-";

        QString voor = ry.first(prys.capturedStart());
        QString heel = prys.captured(1);
        const int sent = prys.capturedView(2).toInt();

        const qsizetype blank = heel.lastIndexOf(QLatin1Char(' '));
        if (blank >= 0) {
            const QStringView v = trimEinde(voor);
            // Text ending in R or r, blanks aside, makes the blank a thousands separator: "R 2
            // 150.00" stays 2150.00.
            if (!(v.endsWith(u'R') || v.endsWith(u'r'))) {
                // A number that belongs to the name, then the price. Joined without a blank,
                // so "x2" stays one token for the trailing quantity.
                voor += QStringView(heel).first(blank);
                heel = heel.sliced(blank + 1);
            }
        }

        heel.remove(p.skeier);
        // Comes before the word checks, so an amount too large ends the whole parse even on a row
        // that they would drop.
        const auto rand = Codec::leesLong(heel);
        // rands x 100 + decimals must fit too; past that it fails like a number too long.
        if (!rand || *rand > (std::numeric_limits<qint64>::max() - sent) / 100)
            throw GetalFout();
        const qint64 bedrag = *rand * 100 + sent;

        QString naam = Codec::trimWit(sonderRommel(voor)).toString();
        // The minus is looked for in voor, since sonderRommel has already taken it off naam: "Item
        // -R " leaves just "Item".
        const bool negatief = vind(p.minusVoor, voor) || minusAgter || vind(p.afslag, naam);

        // Must come before the skip list, which also holds "total" and would drop the row.
        // Subtotals and payments fall through to that list.
        if (vind(p.totaal, naam) && !vind(p.subtotaal, naam) && !vind(p.betaling, naam)) {
            uit.totalCents = std::max(uit.totalCents.value_or(bedrag), bedrag);
            continue;
        }
        if (vind(p.skip, naam))
            continue;
        if (letters(naam) < 2 || bedrag == 0)
            continue;

        qint32 hoeveel = 1;
        if (const auto m = p.voorAantal.match(naam); m.hasMatch()) {
            const auto q = aantal1tot50(m.capturedView(1));
            if (q && !vind(p.eenheid, m.capturedView(2))) {
                hoeveel = *q;
                naam = Codec::trimWit(m.capturedView(2)).toString();
            }
        }
        // Also reached after a leading 1, so "1 Bier x2" still becomes two of "Bier".
        if (hoeveel == 1) {
            if (const auto m = p.agterAantal.match(naam); m.hasMatch()) {
                if (const auto q = aantal1tot50(m.capturedView(2))) {
                    hoeveel = *q;
                    naam = Codec::trimWit(m.capturedView(1)).toString();
                }
            }
        }
        // After the quantity is taken off, "Bier @ 25.00" is cut to "Bier".
        naam.remove(p.eenheidPrys);
        naam = Codec::trimWit(naam).toString();
        if (naam.size() > 60)
            naam.truncate(60);

        // bedrag is the amount of the whole row, not of one unit: "2 x Bier 50.00" is stored as
        // 5000 with quantity 2. A discount is stored negative and as a single piece, whatever
        // quantity was read.
        if (negatief)
            uit.items.append(BillItem{naam, -bedrag, 1, false});
        else
            uit.items.append(BillItem{naam, bedrag, hoeveel, false});
    }
    return uit;
}

ParsedReceipt parse(const QList<OcrLine> &lines)
{
    return parseRows(groupRows(lines));
}

} // namespace ReceiptParser
} // namespace brenvala
