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

QString teks(const Kodepunte &k) { return QString::fromUcs4(k.data(), static_cast<qsizetype>(k.size())); }

bool isSyfer(char32_t c) { return QChar::isDigit(c); }
bool isSkeier(char32_t c) { return c == U'.' || c == U','; }

// At least two groups, the first of 1 to 3 digits and every other of exactly 3.
bool duisende(const std::vector<Kodepunte> &dele)
{
    if (dele.size() < 2)
        return false;
    for (size_t i = 0; i < dele.size(); ++i) {
        size_t syfers = 0;
        for (char32_t c : dele[i])
            syfers += isSyfer(c) ? 1 : 0;
        if (i == 0 ? (syfers < 1 || syfers > 3) : syfers != 3)
            return false;
    }
    return true;
}

inline constexpr size_t GEEN = Kodepunte::npos;

// Index of the decimal mark, or GEEN when every separator groups thousands (or there is none).
size_t desimaal(const Kodepunte &t)
{
    std::vector<size_t> skeiers;
    std::vector<Kodepunte> dele(1);
    bool punt = false;
    bool komma = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (isSkeier(c)) {
            skeiers.push_back(i);
            (c == U'.' ? punt : komma) = true;
            dele.emplace_back();
        } else {
            dele.back().push_back(c);
        }
    }
    if (skeiers.empty())
        return GEEN;
    if (punt && komma) {
        dele.pop_back();
        if (duisende(dele))
            return skeiers.back();
    } else if (skeiers.size() >= 2 && duisende(dele)) {
        return GEEN;
    }
    return skeiers.front();
}

Kodepunte heelSyfers(const Kodepunte &t, size_t d)
{
    Kodepunte uit;
    const size_t einde = d == GEEN ? t.size() : d;
    for (size_t i = 0; i < einde; ++i) {
        if (isSyfer(t[i]))
            uit.push_back(t[i]);
    }
    return uit;
}

Kodepunte sonderVoorNulle(const Kodepunte &syfers)
{
    const size_t i = syfers.find_first_not_of(U'0');
    return i == GEEN ? Kodepunte() : syfers.substr(i);
}

void groepeer(QString &uit, quint64 waarde)
{
    const QString syfers = QString::number(waarde);
    for (qsizetype i = 0; i < syfers.size(); ++i) {
        if (i > 0 && (syfers.size() - i) % 3 == 0)
            uit += NBSP;
        uit += syfers[i];
    }
}

} // namespace

bool isWitspasie(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

QString format(qint64 cents, bool withSymbol)
{
    // The magnitude is taken unsigned so that the most negative value works too.
    const quint64 m = cents < 0 ? 0 - static_cast<quint64>(cents) : static_cast<quint64>(cents);
    QString uit;
    uit.reserve(32);
    if (cents < 0)
        uit += QLatin1Char('-');
    if (withSymbol) {
        uit += QLatin1Char('R');
        uit += NBSP;
    }
    groepeer(uit, m / 100);
    uit += QLatin1Char(',');
    const unsigned rest = static_cast<unsigned>(m % 100);
    uit += QLatin1Char(static_cast<char>('0' + rest / 10));
    uit += QLatin1Char(static_cast<char>('0' + rest % 10));
    return uit;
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
    const Kodepunte t = kodepunte(raw);
    QString teken;
    if (negatiefMag) {
        for (char32_t c : t) {
            if (isWitspasie(c))
                continue;
            if (c == U'-')
                teken = QStringLiteral("-");
            break;
        }
    }
    const size_t d = desimaal(t);
    const Kodepunte heel = heelSyfers(t, d);
    Kodepunte breuk;
    if (d != GEEN) {
        for (size_t i = d + 1; i < t.size() && breuk.size() < 2; ++i) {
            if (isSyfer(t[i]))
                breuk.push_back(t[i]);
        }
    }
    Kodepunte heelTeks = sonderVoorNulle(heel).substr(0, MAKS_RANDSYFERS);
    if (heelTeks.empty() && (!heel.empty() || d != GEEN))
        heelTeks.push_back(U'0');

    QString uit = teken + teks(heelTeks);
    if (d != GEEN)
        uit += QLatin1Char(',') + teks(breuk);
    return uit;
}

qint64 parseToCents(const QString &text)
{
    const Kodepunte s = kodepunte(sanitizeInput(text, true));
    size_t i = 0;
    const bool negatief = !s.empty() && s[0] == U'-';
    if (negatief)
        ++i;
    if (i == s.size())
        return 0;
    // At most 9 whole and 2 fraction digits are left, so this cannot overflow.
    qint64 rande = 0;
    for (; i < s.size() && s[i] != U','; ++i)
        rande = rande * 10 + QChar::digitValue(s[i]);
    qint64 sente = 0;
    int breuk = 0;
    if (i < s.size()) {
        for (++i; i < s.size() && breuk < 2; ++i, ++breuk)
            sente = sente * 10 + QChar::digitValue(s[i]);
    }
    for (; breuk < 2; ++breuk)
        sente *= 10;
    const qint64 waarde = rande * 100 + sente;
    return negatief ? -waarde : waarde;
}

bool teVeelSyfers(const QString &raw)
{
    const Kodepunte t = kodepunte(raw);
    return sonderVoorNulle(heelSyfers(t, desimaal(t))).size() >= 10;
}

} // namespace brenvala::Money
