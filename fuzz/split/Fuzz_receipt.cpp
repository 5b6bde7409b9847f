#include "core/split/Codec.h"
#include "core/split/ReceiptParser.h"
#include "core/split/Utf8.h"

#include <cstring>

using namespace brenvala;

// Lines of text, one row each; with the first byte odd, each line becomes a text box
// whose corners come from the line's first bytes, so row grouping runs too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool kaste = data[0] & 1;
    const QString teks = vanUtf8(QByteArrayView(data + 1, qsizetype(size - 1)));
    const QStringList lyne = teks.split(QLatin1Char('\n'));
    try {
        if (!kaste) {
            (void)ReceiptParser::parseRows(lyne);
            return 0;
        }
        QList<OcrLine> boxes;
        for (const QString &l : lyne) {
            const QByteArray b = naUtf8(l);
            qint32 hoeke[4] = {};
            std::memcpy(hoeke, b.constData(), size_t(std::min<qsizetype>(b.size(), sizeof hoeke)));
            boxes.append(OcrLine{l, hoeke[0], hoeke[1] % 4000, hoeke[2], hoeke[3]});
        }
        (void)ReceiptParser::parse(boxes);
    } catch (const GetalFout &) {
        // A price too large for 64-bit cents: the one error the parser may raise.
    }
    return 0;
}
