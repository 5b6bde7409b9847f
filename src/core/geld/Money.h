#pragma once

#include <QString>
#include <QtGlobal>

// Rand amounts are signed 64-bit cents, rates signed 32-bit basis points (1500 is 15 %).
// None of these functions fails on any input.
namespace brenvala::Money {

inline constexpr int MAKS_RANDSYFERS = 9; // whole-rand digits kept by sanitizeInput
inline constexpr QChar NBSP = QChar(0x00A0);

// Cents as "R 1 234,56" (no-break spaces), minus in front of the sign.
QString format(qint64 cents, bool withSymbol = true);
// Basis points as "15%", "12,5%", "12,05%".
QString formatPercent(qint32 basisPoints);
// Canonical amount text: optional "-", whole digits, and "," with 0 to 2 decimals when typed.
QString sanitizeInput(const QString &raw, bool negatiefMag = false);
qint64 parseToCents(const QString &text);
// True when the whole-rand part holds 10 or more significant digits.
bool teVeelSyfers(const QString &raw);

// The white-space list used to find a leading minus and to trim calculator input.
bool isWitspasie(char32_t c);

} // namespace brenvala::Money
