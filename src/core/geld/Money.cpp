#include "core/geld/Money.h"

#include <QChar>

#include <string>

#include <vector>

namespace brenvala::Money {

namespace {

using Kodepunte = std::u32string;

// Code points of a text; a lone surrogate stays as it is (neither digit nor separator).
Kodepunte kodepunte(const QString &s)
{
    Kodepunte uit;
    uit.reserve(static_cast<size_t>(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            uit.push_back(QChar::surrogateToUcs4(c, s[i + 1]));
            ++i;
        } else {
            uit.push_back(c.unicode());
        }
    }
    return uit;
}

QString teks(const Kodepunte &k)
{
    return QString::fromUcs4(k.data(), static_cast<qsizetype>(k.size()));
}

bool isSyfer(char32_t c)
{
    return c < 0x80 ? (c >= U'0' && c <= U'9') : QChar::isDigit(c);
}
bool isSkeier(char32_t c)
{
    return c == U'.' || c == U',';
}

// At least two groups, the first of 1 to 3 digits and every other of exactly 3. The groups
// are given by their digit counts.
bool duisende(const std::vector<size_t> &syfers, size_t aantal)
{
    if (aantal < 2)
        return false;
    if (syfers[0] < 1 || syfers[0] > 3)
        return false;
    for (size_t i = 1; i < aantal; ++i) {
        if (syfers[i] != 3)
            return false;
    }
    return true;
}

inline constexpr size_t GEEN = Kodepunte::npos;

// Index of the decimal mark, or GEEN when every separator groups thousands (or there is none).
size_t desimaal(const Kodepunte &t)
{
    size_t eerste = GEEN;
    size_t laaste = GEEN;
    std::vector<size_t> syfers(1, 0); // digits of each part between separators
    bool punt = false;
    bool komma = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (isSkeier(c)) {
            if (eerste == GEEN)
                eerste = i;
            laaste = i;
            (c == U'.' ? punt : komma) = true;
            syfers.push_back(0);
        } else if (isSyfer(c)) {
            ++syfers.back();
        }
    }
    if (eerste == GEEN)
        return GEEN;
    if (punt && komma) {
        if (duisende(syfers, syfers.size() - 1))
            return laaste;
    } else if (syfers.size() >= 3 && duisende(syfers, syfers.size())) {
        return GEEN;
    }
    return eerste;
}

// The parts of the canonical amount text: sign, whole digits (no leading zeros, at most 9)
// and, when the text holds a decimal mark, up to 2 fraction digits.
struct Kanon {
    bool negatief = false;
    Kodepunte heel;
    bool merk = false;
    Kodepunte breuk;
    size_t heelSyfers = 0; // significant whole digits before cutting to 9
};

Kanon kanon(const Kodepunte &t, bool negatiefMag)
{
    Kanon k;
    if (negatiefMag) {
        for (char32_t c : t) {
            if (isWitspasie(c))
                continue;
            k.negatief = c == U'-';
            break;
        }
    }
    const size_t d = desimaal(t);
    const size_t einde = d == GEEN ? t.size() : d;
    bool syfers = false;
    for (size_t i = 0; i < einde; ++i) {
        const char32_t c = t[i];
        if (!isSyfer(c))
            continue;
        syfers = true;
        if (k.heel.empty() && c == U'0')
            continue; // only the ASCII zero leads
        ++k.heelSyfers;
        if (k.heel.size() < MAKS_RANDSYFERS)
            k.heel.push_back(c);
    }
    k.merk = d != GEEN;
    if (k.merk) {
        for (size_t i = d + 1; i < t.size() && k.breuk.size() < 2; ++i) {
            if (isSyfer(t[i]))
                k.breuk.push_back(t[i]);
        }
    }
    if (k.heel.empty() && (syfers || k.merk))
        k.heel.push_back(U'0');
    return k;
}

} // namespace

bool isWitspasie(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

QString format(qint64 cents, bool withSymbol)
{
    // The magnitude is taken unsigned so that the most negative value works too. The text
    // is written backwards into a buffer: 2 decimals, the comma, then groups of three.
    quint64 m = cents < 0 ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    char16_t buf[48];
    char16_t *p = buf + 48;
    for (int i = 0; i < 2; ++i) {
        *--p = static_cast<char16_t>(u'0' + m % 10);
        m /= 10;
    }
    *--p = u',';
    int inGroep = 0;
    do {
        if (inGroep == 3) {
            *--p = NBSP.unicode();
            inGroep = 0;
        }
        *--p = static_cast<char16_t>(u'0' + m % 10);
        m /= 10;
        ++inGroep;
    } while (m != 0);
    if (withSymbol) {
        *--p = NBSP.unicode();
        *--p = u'R';
    }
    if (cents < 0)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar *>(p), buf + 48 - p);
}

QString formatPercent(qint32 basisPoints)
{
    const qint64 bp = basisPoints;
    const qint64 m = bp < 0 ? -bp : bp;
    const qint64 w = m / 100;
    const qint64 r = m % 100;
    QString uit = bp < 0 ? QStringLiteral("-") : QString();
    uit += QString::number(w);
    if (r % 10 == 0 && r != 0)
        uit += QLatin1Char(',') + QString::number(r / 10);
    else if (r != 0)
        uit += QLatin1Char(',') + QString::number(r).rightJustified(2, QLatin1Char('0'));
    uit += QLatin1Char('%');
    return uit;
}

QString sanitizeInput(const QString &raw, bool negatiefMag)
{
    const Kanon k = kanon(kodepunte(raw), negatiefMag);
    QString uit = k.negatief ? QStringLiteral("-") : QString();
    uit += teks(k.heel);
    if (k.merk)
        uit += QLatin1Char(',') + teks(k.breuk);
    return uit;
}

qint64 parseToCents(const QString &text)
{
    // At most 9 whole and 2 fraction digits, so this cannot overflow.
    const Kanon k = kanon(kodepunte(text), true);
    qint64 rande = 0;
    for (char32_t c : k.heel)
        rande = rande * 10 + QChar::digitValue(c);
    qint64 sente = 0;
    for (size_t i = 0; i < 2; ++i)
        sente = sente * 10 + (i < k.breuk.size() ? QChar::digitValue(k.breuk[i]) : 0);
    const qint64 waarde = rande * 100 + sente;
    return k.negatief ? -waarde : waarde;
}

bool teVeelSyfers(const QString &raw)
{
    return kanon(kodepunte(raw), false).heelSyfers >= 10;
}

} // namespace brenvala::Money
