/*
 * Converts between UTF-16 and UTF-8 and cuts text without splitting a surrogate pair.
 */
#include "core/split/Utf8.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace brenvala {

QByteArray naUtf8(QStringView s)
{
    // Stateless: a high surrogate at the very end is written as U+FFFD, not held back.
    QStringEncoder enc(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return enc.encode(s);
}

QString vanUtf8(QByteArrayView b)
{
    // Without ConvertInitialBom the decoder would drop a leading U+FEFF.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return dec.decode(b);
}

QString snyUtf16(QStringView s, qsizetype n)
{
    if (n <= 0)
        return {};
    if (s.size() <= n)
        return s.toString();
    // Cutting a letter plus an emoji (three units) at 2 would end on the high surrogate, so only
    // the letter is kept.
    if (s[n - 1].isHighSurrogate())
        --n;
    return s.first(n).toString();
}

QString voorletter(QStringView naam)
{
    if (naam.isEmpty())
        return {};
    // Only a complete pair needs the code point path below.
    if (!naam[0].isHighSurrogate() || naam.size() < 2 || !naam[1].isLowSurrogate())
        return QString(naam[0].toUpper());
    const char32_t groot = QChar::toUpper(QChar::surrogateToUcs4(naam[0], naam[1]));
    return QString::fromUcs4(&groot, 1);
}

} // namespace brenvala
