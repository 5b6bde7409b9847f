#pragma once

#include <QString>

#include <optional>

// Small text rules shared by the stores.
namespace brenvala::teks {

// White space as the stores trim it: U+0009–U+000D, U+001C–U+001F, space, U+00A0,
// U+1680, U+2000–U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool isWit(QChar c);
QString trim(const QString &s);
bool isBlank(const QString &s);

// The first n UTF-16 code units of s, less a high surrogate the cut would leave at the end.
QString sny(const QString &s, qsizetype n);

// Names at a table: same length and, position by position, equal characters, or equal
// upper-case forms, or equal lower-case forms of the upper-case forms.
bool naamGelyk(const QString &a, const QString &b);

} // namespace brenvala::teks
