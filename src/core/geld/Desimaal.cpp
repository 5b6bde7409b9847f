/*
 * Does decimal arithmetic with 34 significant digits, rounding half away from zero, on top of the
 * BID decimal library. A Desimaal holds the two 64-bit words of a library value, and
 * DesimaalToegang converts between the two forms. Calculated results pass through its check, which
 * turns error flags, infinity and NaN into a RekenFout. Parsing, printing and hashing skip the
 * library and work on sign, coefficient and exponent, using ontbind to take the words apart and
 * bind to put them together.
 */
#include "core/geld/Desimaal.h"

#include <QHashFunctions>

extern "C" {
#include <bid_conf.h>
#include <bid_functions.h>
}

#include <algorithm>
#include <string>

namespace brenvala {

namespace {

// 128 bits reach about 3.4 × 10^38, so a 34-digit coefficient can still be multiplied by ten
// without overflow.
__extension__ typedef unsigned __int128 Koeffisient;

constexpr int MIN_EKSPONENT = -6176; // of the last coefficient digit
constexpr int MAX_EKSPONENT = 6111;
constexpr int SYFERS = 34;
constexpr _IDEC_round AFRONDING = BID_ROUNDING_TIES_AWAY;
// Inexact and underflow are left out on purpose of this mask: a rounded result is a normal
// outcome, not an error.
constexpr _IDEC_flags FOUTE = BID_INVALID_EXCEPTION | BID_ZERO_DIVIDE_EXCEPTION | BID_OVERFLOW_EXCEPTION;

// Fits the type up to n = 38; a larger n would silently wrap.
constexpr Koeffisient tienTot(int n)
{
    Koeffisient k = 1;
    for (int i = 0; i < n; ++i)
        k *= 10;
    return k;
}
constexpr Koeffisient GRENS = tienTot(SYFERS); // 10^34, one past the largest coefficient

// A finite value is the coefficient times ten to the exponent, with the sign kept apart so that
// negative zero survives. When eindig is false, the coefficient and exponent mean nothing.
struct Ontbind {
    bool negatief = false;
    Koeffisient koeffisient = 0;
    int eksponent = 0;
    bool eindig = true;
};

Ontbind ontbind(const BID_UINT128 &x)
{
    Ontbind o;
    const quint64 hoog = x.w[1];
    o.negatief = (hoog >> 63) != 0;
    // Must come before the next test, because the bits that mark infinity and NaN also satisfy
    // that one.
    if ((hoog & 0x7800000000000000ULL) == 0x7800000000000000ULL) {
        o.eindig = false; // infinity or NaN
        return o;
    }
    if ((hoog & 0x6000000000000000ULL) == 0x6000000000000000ULL) {
        // The long form only holds coefficients above 10^34: non-canonical, read as zero.
        o.eksponent = static_cast<int>((hoog >> 47) & 0x3FFF) + MIN_EKSPONENT;
        return o;
    }
    // The usual form is a sign bit, 14 exponent bits and 113 coefficient bits. The exponent is
    // stored with 6176 added, so a stored 6174 means -2.
    o.eksponent = static_cast<int>((hoog >> 49) & 0x3FFF) + MIN_EKSPONENT;
    o.koeffisient = (Koeffisient(hoog & 0x0001FFFFFFFFFFFFULL) << 64) | x.w[0];
    if (o.koeffisient >= GRENS)
        o.koeffisient = 0;
    return o;
}

// Expects k below 10^34 and an exponent within the limits above; neither is checked, and larger
// values would spill into neighbouring bits.
BID_UINT128 bind(bool negatief, Koeffisient k, int eksponent)
{
    BID_UINT128 x;
    x.w[0] = static_cast<quint64>(k);
    x.w[1] = (negatief ? 0x8000000000000000ULL : 0) | (quint64(eksponent - MIN_EKSPONENT) << 49)
        | static_cast<quint64>(k >> 64);
    return x;
}

// k / 10^n rounded half away from zero (only the first dropped digit decides).
Koeffisient deelAf(Koeffisient k, long long n)
{
    if (n <= 0)
        return k;
    // A coefficient below 10^34 divided by 10^36 or more rounds to zero anyway, and leaving early
    // keeps the power of ten within 128 bits.
    if (n > SYFERS + 1)
        return 0;
    const Koeffisient deler = tienTot(static_cast<int>(n));
    const Koeffisient q = k / deler;
    // Dropping two digits from 1250 leaves remainder 50, which is half of 100, so 12 becomes 13;
    // 1249 stays 12.
    return (k % deler) * 2 >= deler ? q + 1 : q;
}

void kontroleer(_IDEC_flags vlae, const char *wat)
{
    if (vlae & FOUTE)
        throw RekenFout(wat);
}

void skryfSyfers(std::string &uit, Koeffisient k)
{
    char buf[40];
    int n = 0;
    // Digits come out lowest first and are reversed below. The loop body runs at least once, so
    // zero is written as "0".
    do {
        buf[n++] = static_cast<char>('0' + static_cast<int>(k % 10));
        k /= 10;
    } while (k != 0);
    while (n > 0)
        uit += buf[--n];
}

} // namespace

struct DesimaalToegang {
    static BID_UINT128 bid(const Desimaal &d)
    {
        BID_UINT128 x;
        x.w[0] = d.m_laag;
        x.w[1] = d.m_hoog;
        return x;
    }
    static Desimaal van(const BID_UINT128 &x)
    {
        Desimaal d;
        d.m_laag = x.w[0];
        d.m_hoog = x.w[1];
        return d;
    }
    static Desimaal uitslag(const BID_UINT128 &x, _IDEC_flags vlae, const char *wat)
    {
        kontroleer(vlae, wat);
        // The flags alone are not enough: an infinite or NaN operand can pass through an operation
        // without raising one.
        if (!ontbind(x).eindig)
            throw RekenFout(wat);
        return van(x);
    }
};

using T = DesimaalToegang;

Desimaal Desimaal::vanInt(qint64 waarde)
{
    // A 64-bit integer has at most 19 digits, so the conversion is exact and needs no check.
    return T::van(bid128_from_int64(waarde));
}

// Takes an optional minus, digits and at most one point; a plus sign, spaces or an exponent are
// refused. "5." and ".5" are valid, while an empty text, "-" and "." are not. Bad text throws
// invalid_argument, and a value too large throws RekenFout.
Desimaal Desimaal::lees(QStringView teks)
{
    qsizetype i = 0;
    const bool negatief = !teks.isEmpty() && teks[0] == QLatin1Char('-');
    if (negatief)
        ++i;
    // Significant digits without leading zeros, the exponent of the last one kept, and the
    // first digit dropped beyond 34 (it alone decides rounding half away from zero).
    Koeffisient k = 0;
    int gehou = 0;
    int eersteWeg = -1;
    long long eksponent = 0;
    bool syfers = false;
    bool punt = false;
    for (; i < teks.size(); ++i) {
        const char16_t c = teks[i].unicode();
        if (c == u'.' && !punt) {
            punt = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            throw std::invalid_argument("not a plain decimal");
        syfers = true;
        const int syfer = c - u'0';
        if (gehou < SYFERS) {
            // Leading zeros take up no digit, but after the point they still lower the exponent.
            // "0.050" gives coefficient 50 and exponent -3, so trailing zeros are kept.
            if (gehou > 0 || syfer != 0) {
                k = k * 10 + static_cast<unsigned>(syfer);
                ++gehou;
            }
            if (punt)
                --eksponent;
        } else {
            if (eersteWeg < 0)
                eersteWeg = syfer;
            // A dropped digit before the point still counts for magnitude; one after the point
            // changes nothing but the rounding.
            if (!punt)
                ++eksponent;
        }
    }
    if (!syfers)
        throw std::invalid_argument("not a plain decimal");
    // The increment happens only when rounding up. Thirty-four nines followed by a 5 become 10^34,
    // one digit too long, and are stored as 10^33 with the exponent raised by one.
    if (eersteWeg >= 5 && ++k == GRENS) {
        k /= 10;
        ++eksponent;
    }
    if (k == 0) {
        eksponent = std::clamp<long long>(eksponent, MIN_EKSPONENT, MAX_EKSPONENT);
    } else {
        while (eksponent > MAX_EKSPONENT && k * 10 < GRENS) {
            k *= 10;
            --eksponent;
        }
        if (eksponent > MAX_EKSPONENT)
            throw RekenFout("overflow");
        // Too small is not an error: digits below the lowest exponent are rounded away, possibly
        // leaving zero.
        if (eksponent < MIN_EKSPONENT) {
            k = deelAf(k, MIN_EKSPONENT - eksponent);
            eksponent = MIN_EKSPONENT;
        }
    }
    return T::van(bind(negatief, k, static_cast<int>(eksponent)));
}

Desimaal Desimaal::operator+(const Desimaal &ander) const
{
    // The library only adds flags, so each operation starts with a cleared set.
    _IDEC_flags vlae = 0;
    return T::uitslag(bid128_add(T::bid(*this), T::bid(ander), AFRONDING, &vlae), vlae, "add");
}

Desimaal Desimaal::operator-(const Desimaal &ander) const
{
    _IDEC_flags vlae = 0;
    return T::uitslag(bid128_sub(T::bid(*this), T::bid(ander), AFRONDING, &vlae), vlae, "subtract");
}

Desimaal Desimaal::operator*(const Desimaal &ander) const
{
    _IDEC_flags vlae = 0;
    return T::uitslag(bid128_mul(T::bid(*this), T::bid(ander), AFRONDING, &vlae), vlae, "multiply");
}

Desimaal Desimaal::operator/(const Desimaal &ander) const
{
    // The library answers 1/0 with infinity and a flag; refuse it before it gets there.
    if (ander.isNul())
        throw RekenFout("division by zero");
    _IDEC_flags vlae = 0;
    return T::uitslag(bid128_div(T::bid(*this), T::bid(ander), AFRONDING, &vlae), vlae, "divide");
}

Desimaal Desimaal::operator-() const
{
    // Only the sign changes, so there is nothing to round or check.
    return T::van(bid128_negate(T::bid(*this)));
}

Desimaal Desimaal::abs() const
{
    return T::van(bid128_abs(T::bid(*this)));
}

// Multiplies by ten to the n through the exponent: 1234 shifted by -2 is 12.34.
Desimaal Desimaal::skuif(int n) const
{
    _IDEC_flags vlae = 0;
    return T::uitslag(bid128_scalbn(T::bid(*this), n, AFRONDING, &vlae), vlae, "scale");
}

// Rounds to n decimals: 2.345 with n = 2 gives 2.35, and -2.345 gives -2.35. A value with fewer
// decimals is returned unchanged, not padded. A negative n rounds before the point: 1250 with n =
// -2 gives 1300.
Desimaal Desimaal::afgerond(int n) const
{
    // Quantize gives NaN for values that need more than 34 digits at that exponent, so it is
    // only asked when there are more decimals than wanted (the result then always fits).
    if (eksponent() >= -n)
        return *this;
    _IDEC_flags vlae = 0;
    // Quantize takes just the exponent from this value; its coefficient of 1 plays no part.
    const BID_UINT128 skaal = bind(false, 1, -n);
    return T::uitslag(bid128_quantize(T::bid(*this), skaal, AFRONDING, &vlae), vlae, "round");
}

bool Desimaal::isNul() const
{
    return bid128_isZero(T::bid(*this)) != 0;
}

int Desimaal::teken() const
{
    // Tested first because a zero can carry a minus sign and would otherwise give -1.
    if (isNul())
        return 0;
    return bid128_isSigned(T::bid(*this)) ? -1 : 1;
}

bool Desimaal::operator==(const Desimaal &ander) const
{
    _IDEC_flags vlae = 0;
    // Compares values, not stored digits, so 2.5 equals 2.50.
    return bid128_quiet_equal(T::bid(*this), T::bid(ander), &vlae) != 0;
}

bool Desimaal::operator<(const Desimaal &ander) const
{
    _IDEC_flags vlae = 0;
    return bid128_quiet_less(T::bid(*this), T::bid(ander), &vlae) != 0;
}

qint64 Desimaal::presies64() const
{
    _IDEC_flags vlae = 0;
    // This variant reports lost decimals as inexact. 5.00 gives 5, while 5.5 and anything outside
    // the 64-bit range throw.
    const BID_SINT64 waarde = bid128_to_int64_xint(T::bid(*this), &vlae);
    if (vlae & (BID_INVALID_EXCEPTION | BID_INEXACT_EXCEPTION))
        throw RekenFout("not an exact 64-bit integer");
    return waarde;
}

int Desimaal::eksponent() const
{
    // Depends on the stored form and not just the value: 2.5 gives -1 and 2.50 gives -2.
    return ontbind(T::bid(*this)).eksponent;
}

// Writes all digits without scientific notation and keeps trailing zeros, so 250 with exponent -2
// becomes "2.50". Zero loses its minus sign.
QString Desimaal::plat() const
{
    const Ontbind o = ontbind(T::bid(*this));
    std::string syfers;
    skryfSyfers(syfers, o.koeffisient);
    std::string uit;
    if (o.negatief && o.koeffisient != 0)
        uit += '-';
    if (o.eksponent >= 0) {
        uit += syfers;
        if (o.koeffisient != 0)
            uit.append(static_cast<size_t>(o.eksponent), '0');
    } else {
        const size_t desimale = static_cast<size_t>(-o.eksponent);
        // Pads so that at least one digit stands before the point: 5 with exponent -3 becomes
        // "0005" and then "0.005".
        if (syfers.size() <= desimale)
            syfers.insert(0, desimale - syfers.size() + 1, '0');
        uit += syfers.substr(0, syfers.size() - desimale);
        uit += '.';
        uit += syfers.substr(syfers.size() - desimale);
    }
    return QString::fromLatin1(uit.data(), static_cast<qsizetype>(uit.size()));
}

size_t qHash(const Desimaal &d, size_t seed)
{
    // Equal values hash alike: trailing zeros stripped, zero without sign or exponent.
    Ontbind o = ontbind(DesimaalToegang::bid(d));
    // Zero has to leave here, as the loop below would never end for it.
    if (o.koeffisient == 0)
        return qHashMulti(seed, 0);
    while (o.koeffisient % 10 == 0) {
        o.koeffisient /= 10;
        ++o.eksponent;
    }
    return qHashMulti(seed, o.negatief, static_cast<quint64>(o.koeffisient), static_cast<quint64>(o.koeffisient >> 64),
                      o.eksponent);
}

} // namespace brenvala
