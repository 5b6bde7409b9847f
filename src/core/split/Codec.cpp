/*
 * Supplies the text rules that the message encoders and decoders build on: finding a code within
 * other text, cleaning fields, and reading numbers. Free text goes through clean, and naam,
 * tafelKode and betaalReels then narrow the result by length or alphabet. Numbers go through
 * leesLong, whose missing result leesInt passes on and bedrag turns into a GetalFout.
 */
#include "core/split/Codec.h"

#include <limits>

namespace brenvala::Codec {

namespace {

bool isKodeTeken(char16_t u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
}

// The range up to 0x1F takes in the separators VELD, REKORD, LYS and GROEP, so a cleaned field
// cannot hold one and break the message apart.
bool isBeheer(char16_t u)
{
    return u <= 0x1F || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

// U+200D, the zero width joiner, is not in the list, so emoji sequences joined with it survive
// clean.
bool isOnsigbaar(char16_t u)
{
    return u == 0x00AD || u == 0x061C || u == 0x180E || u == 0x200B || u == 0x200C || u == 0x200E || u == 0x200F
        || (u >= 0x202A && u <= 0x202E) || (u >= 0x2060 && u <= 0x206F) || (u >= 0xFFF9 && u <= 0xFFFB) || u == 0xFEFF;
}

} // namespace

const QRegularExpression &geheimPatroon()
{
    // Compiled inside the one-time guard, so later matches from any thread only read it.
    static const QRegularExpression re = [] {
        QRegularExpression r(
            QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{43}[0-9a-f]{32}[A-Za-z0-9_-]{43}")));
        r.optimize();
        return r;
    }();
    return re;
}

bool isGeheim(QStringView s)
{
    return geheimPatroon().match(s).hasMatch();
}

bool isWitspasie(char16_t u)
{
    return (u >= 0x09 && u <= 0x0D) || (u >= 0x1C && u <= 0x20) || u == 0x00A0 || u == 0x1680
        || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

// The result is a view into the caller's text and must not outlive it; text of blanks alone gives
// an empty view.
QStringView trimWit(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isWitspasie(s[b].unicode()))
        ++b;
    while (e > b && isWitspasie(s[e - 1].unicode()))
        --e;
    return s.sliced(b, e - b);
}

std::optional<QString> findCode(QStringView text, QStringView prefix)
{
    qsizetype van = 0;
    while (van <= text.size()) {
        const qsizetype i = text.indexOf(prefix, van, Qt::CaseSensitive);
        if (i < 0)
            return std::nullopt;
        qsizetype e = i + prefix.size();
        while (e < text.size() && isKodeTeken(text[e].unicode()))
            ++e;
        // A prefix with nothing usable after it is no code, and the search resumes one unit
        // further on: in "QZ1: QZ1:ab" the match at 0 is passed over and "QZ1:ab" is returned.
        if (e > i + prefix.size())
            return text.sliced(i, e - i).toString();
        van = i + 1;
    }
    return std::nullopt;
}

std::optional<QString> findCode(QStringView text, QLatin1String prefix)
{
    return findCode(text, QStringView(QString(prefix)));
}

QString clean(QStringView s)
{
    // Most fields are clean already: one scan, one copy.
    bool skoon = true;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (isBeheer(u) || isOnsigbaar(u)) {
            skoon = false;
            break;
        }
    }
    if (skoon)
        return trimWit(s).toString();

    // Each unit yields one unit or none, so the input size is always enough and n ends as the real
    // length.
    QString uit(s.size(), Qt::Uninitialized);
    QChar *p = uit.data();
    qsizetype n = 0;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (isBeheer(u))
            p[n++] = QLatin1Char(' ');
        else if (!isOnsigbaar(u))
            p[n++] = c;
    }
    uit.truncate(n);
    // Trimming comes last because control characters at the ends have only now become blanks, and
    // removed characters may have hidden blanks behind them.
    return trimWit(uit).toString();
}

QString naam(QStringView s)
{
    // The cut follows the trim, so a name cut just after an inner blank ends in that blank.
    QString c = clean(s);
    if (c.size() > MAX_NAAM)
        c.truncate(MAX_NAAM);
    return c;
}

QString tafelKode(QStringView s)
{
    // Cleaning first means blanks around the code are forgiven, while a blank inside it is
    // refused.
    QString c = clean(s);
    if (c.isEmpty() || c.size() > 16)
        throw std::invalid_argument("tafel-kode");
    for (const QChar ch : c) {
        const char16_t u = ch.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')))
            throw std::invalid_argument("tafel-kode");
    }
    return c;
}

std::optional<qint64> leesLong(QStringView s)
{
    qsizetype i = 0;
    bool negatief = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negatief = s[i] == u'-';
        ++i;
    }
    if (i == s.size())
        return std::nullopt;
    // Accumulate the magnitude unsigned so that the most negative value reads too.
    const quint64 grens = negatief ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 v = 0;
    for (; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < '0' || u > '9')
            return std::nullopt;
        const unsigned d = u - '0';
        // Tests v * 10 + d against grens without computing it, so nothing overflows. For
        // "9223372036854775808" the last step has v = 922337203685477580 and d = 8: the positive
        // bound allows only 922337203685477579 and refuses, while with a minus sign the bound is
        // one higher and the value reads.
        if (v > (grens - d) / 10)
            return std::nullopt;
        v = v * 10 + d;
    }
    // A magnitude of 2^63 does not fit in qint64, so v - 1 is converted and negated, then one more
    // is taken off. Zero is kept apart because v - 1 would wrap.
    if (negatief)
        return v == 0 ? 0 : qint64(0) - qint64(v - 1) - 1;
    return qint64(v);
}

std::optional<qint32> leesInt(QStringView s)
{
    const auto v = leesLong(s);
    if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*v);
}

qint64 bedrag(QStringView s, bool negatiefMag, bool plaaslik)
{
    const auto v = leesLong(s);
    if (!v)
        throw GetalFout();
    // The app's own stored copy must still be a number, but skips the range check.
    if (plaaslik)
        return *v;
    if (*v > MAX_CENTS || *v < (negatiefMag ? -MAX_CENTS : 0))
        throw std::invalid_argument("bedrag");
    return *v;
}

QStringList betaalReels(std::optional<QStringView> veld)
{
    QStringList uit;
    if (!veld || veld->isEmpty())
        return uit;
    for (const QStringView stuk : veld->split(LYS)) {
        QString r = clean(stuk);
        if (r.size() > 200)
            r.truncate(200);
        // Tested after cleaning, so a piece of blanks or invisible characters is skipped and does
        // not count towards the ten; pieces after the tenth kept one are dropped.
        if (r.isEmpty())
            continue;
        uit.append(r);
        if (uit.size() == 10)
            break;
    }
    return uit;
}

} // namespace brenvala::Codec
