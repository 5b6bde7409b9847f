/*
 * Packs bytes into one zlib stream and expands such a stream under an output cap set by the
 * caller. Packing is a single call into a worst-case buffer, while expanding goes chunk by chunk
 * through a stack buffer so that the cap is tested before bytes join the result. Failures leave as
 * exceptions, and a guard object releases the inflate state on those paths too.
 */
#include "core/platform/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brenvala {

QByteArray zlibPak(const QByteArray &data)
{
    const auto lengte = static_cast<uLong>(data.size());
    // The worst-case size for this input, so compress2 has room enough; the call then overwrites
    // uitLengte with the real length, which the truncate below relies on.
    uLongf uitLengte = ::compressBound(lengte);
    QByteArray uit(static_cast<qsizetype>(uitLengte), Qt::Uninitialized);
    const int kode = ::compress2(reinterpret_cast<Bytef *>(uit.data()), &uitLengte,
                                 reinterpret_cast<const Bytef *>(data.constData()), lengte, 9);
    if (kode != Z_OK)
        throw std::runtime_error("zlib: " + std::to_string(kode));
    uit.truncate(static_cast<qsizetype>(uitLengte));
    return uit;
}

namespace {

// Ends the inflater on every way out.
struct Inflater {
    z_stream strm{};
    // Set only once inflateInit has succeeded, so the destructor does not end a stream that never
    // started.
    bool begin = false;
    Inflater() = default;
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;
    ~Inflater()
    {
        if (begin)
            ::inflateEnd(&strm);
    }
};

} // namespace

QByteArray zlibUitpak(const QByteArray &data, qint32 limiet)
{
    if (data.isEmpty())
        throw std::invalid_argument("leeg");

    constexpr qsizetype stuk = 4096;
    Inflater inf;
    if (::inflateInit(&inf.strm) != Z_OK)
        throw std::runtime_error("zlib init");
    inf.begin = true;

    // One stream holds at most 4 GiB of input; a QByteArray never reaches that here.
    inf.strm.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    inf.strm.avail_in = static_cast<uInt>(data.size());

    QByteArray uit(stuk, Qt::Uninitialized);
    qint64 telling = 0;
    unsigned char brok[stuk];
    for (;;) {
        inf.strm.next_out = brok;
        inf.strm.avail_out = stuk;
        const int kode = ::inflate(&inf.strm, Z_NO_FLUSH);
        const qsizetype stap = stuk - static_cast<qsizetype>(inf.strm.avail_out);
        // Tested before the copy: with limiet 5000, a first chunk of 4096 passes and a second of
        // 1000 makes 5096 and throws. Output of exactly limiet bytes is accepted.
        if (telling + stap > limiet)
            throw std::invalid_argument("te groot");
        // Doubling, but never past the limit, so the buffer stays within the cap's memory.
        if (telling + stap > uit.size())
            uit.resize(std::max<qsizetype>(static_cast<qsizetype>(telling + stap),
                                           std::min<qsizetype>(uit.size() * 2, limiet)));
        std::copy_n(brok, stap, uit.data() + telling);
        telling += stap;
        if (kode == Z_STREAM_END) {
            uit.truncate(static_cast<qsizetype>(telling));
            return uit;
        }
        if (kode != Z_OK)
            throw std::invalid_argument("afgekap of beskadig");
        // Input was used up without giving output, as with a stream cut right after its header;
        // another call could make no progress.
        if (stap == 0 && inf.strm.avail_in == 0)
            throw std::invalid_argument("afgekap");
    }
}

} // namespace brenvala
