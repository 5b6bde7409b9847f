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

} // namespace brenvala
