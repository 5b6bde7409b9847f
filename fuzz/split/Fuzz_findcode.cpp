/*
 * Searches fuzzed text for a code behind a prefix and checks the shape of any find, then runs
 * other text operations on the same input.
 */
#include "FuzzInvoer.h"

using namespace brenvala;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no prefix to choose, and size - 1 would wrap around.
    if (size == 0)
        return 0;
    static const QLatin1String prefixe[] = {Codec::BILL_PREFIX, Codec::CLAIM_PREFIX, Codec::SETTLED_PREFIX,
                                            QLatin1String("Q"), QLatin1String("")};
    // The first byte only selects: 7 % 5 = 2 takes SETTLED_PREFIX.
    const QString prefix(prefixe[data[0] % 5]);
    const QString teks = vanUtf8(QByteArrayView(data + 1, qsizetype(size - 1)));
    const auto kode = Codec::findCode(teks, prefix);
    if (kode) {
        FUZZ_EIS(kode->startsWith(prefix) && kode->size() > prefix.size() && teks.contains(*kode));
        for (const QChar c : QStringView(*kode).sliced(prefix.size()))
            FUZZ_EIS(c.isLetterOrNumber() || c == u'-' || c == u'_');
    }
    // The other operations over the same text never fail or trip a sanitizer.
    (void)Codec::clean(teks);
    (void)Codec::naam(teks);
    (void)Codec::betaalReels(QStringView(teks));
    (void)Codec::leesLong(teks);
    (void)Codec::isGeheim(teks);
    return 0;
}
