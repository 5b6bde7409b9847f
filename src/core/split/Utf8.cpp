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
    QStringDecoder dec(QStringDecoder::Utf8,
                       QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return dec.decode(b);
}

} // namespace brenvala
