#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cstddef>
#include <stdexcept>

namespace brenvala {

// An arithmetic fault of the decimal arithmetic: division by zero, overflow or an invalid result.
class RekenFout : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A decimal number of 34 significant digits (IEEE 754 decimal128, through Intel's RDFP
// library). The four operations round half away from zero; negation, shifts by powers of
// ten and reading a plain text of up to 34 significant digits are exact. A result that
// would be infinite or invalid raises RekenFout; a result below the smallest magnitude
// becomes 0.
class Desimaal
{
public:
    Desimaal() = default; // zero
    static Desimaal vanInt(qint64 waarde);
    // Reads a plain decimal text: optional "-", digits, optional "." and digits, no exponent.
    // Any other shape raises std::invalid_argument; more than 34 significant digits are rounded
    // half away from zero; a magnitude too large for the format raises RekenFout.
    static Desimaal lees(QStringView teks);

    Desimaal operator+(const Desimaal &ander) const;
    Desimaal operator-(const Desimaal &ander) const;
    Desimaal operator*(const Desimaal &ander) const;
    // Raises RekenFout for a zero divisor.
    Desimaal operator/(const Desimaal &ander) const;
    Desimaal operator-() const;
    Desimaal abs() const;
    // This × 10^n.
    Desimaal skuif(int n) const;
    // Rounded half away from zero to at most n digits after the point.
    Desimaal afgerond(int n) const;

    bool isNul() const;
    // -1, 0 or 1.
    int teken() const;
    bool operator==(const Desimaal &ander) const; // by value: 2 equals 2.00
    bool operator<(const Desimaal &ander) const;
    // The exact value as a 64-bit integer; RekenFout when it has a fraction or does not fit.
    qint64 presies64() const;
    // Plain decimal text without exponent, "-" for negatives, never "-0".
    QString plat() const;
    // The exponent of the last digit held (−2 for 1.25).
    int eksponent() const;

private:
    quint64 m_laag = 0;
    quint64 m_hoog = 0x3040000000000000ULL; // +0E0
    friend struct DesimaalToegang;
};

size_t qHash(const Desimaal &d, size_t seed = 0);

} // namespace brenvala
