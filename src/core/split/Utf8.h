#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace brenvala {

// UTF-8 of a text; every lone surrogate becomes U+FFFD (QString::toUtf8 writes "?").
QByteArray naUtf8(QStringView s);

// Text of UTF-8 bytes; malformed sequences become U+FFFD and a leading U+FEFF stays a
// character (QString::fromUtf8 drops it).
QString vanUtf8(QByteArrayView b);

// The first n UTF-16 units of s (all of s when it is no longer), less a high surrogate
// that would end the cut, so a cut never ends in half a character.
QString snyUtf16(QStringView s, qsizetype n);

// The first code point of a name, upper-cased on its own (one code point, no locale),
// for an avatar; empty for an empty name. A lone surrogate comes back as it is.
QString voorletter(QStringView naam);

} // namespace brenvala
