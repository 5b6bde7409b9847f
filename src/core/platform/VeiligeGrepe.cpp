/*
 * Fills a byte array from a replaceable source, or from the kernel when none is set. The source is
 * shared by the process and guarded by a mutex.
 */
#include "core/platform/VeiligeGrepe.h"

#include <sys/random.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

namespace brenvala {

namespace {

std::mutex &bronSlot()
{
    static std::mutex slot;
    return slot;
}

GrepeBron &vervanging()
{
    static GrepeBron bron;
    return bron;
}

void kernGrepe(unsigned char *buffer, qsizetype aantal)
{
    qsizetype gevul = 0;
    // One call may deliver less than asked: if 256 of 400 bytes came, the next asks for 144 at
    // offset 256.
    while (gevul < aantal) {
        const ssize_t n = ::getrandom(buffer + gevul, static_cast<size_t>(aantal - gevul), 0);
        if (n < 0) {
            // A signal interrupted the call before it delivered anything, so it is repeated.
            if (errno == EINTR)
                continue;
            throw std::runtime_error("getrandom: " + std::to_string(errno));
        }
        gevul += n;
    }
}

} // namespace

QByteArray veiligeGrepe(qint32 aantal)
{
    if (aantal <= 0)
        return {};
    QByteArray uit(aantal, Qt::Uninitialized);
    auto *buffer = reinterpret_cast<unsigned char *>(uit.data());
    GrepeBron bron;
    {
        std::lock_guard slot(bronSlot());
        // Copied so that the source runs without the lock held.
        bron = vervanging();
    }
    if (bron)
        bron(buffer, aantal);
    else
        kernGrepe(buffer, aantal);
    return uit;
}

GrepeBron stelGrepeBron(GrepeBron bron)
{
    std::lock_guard slot(bronSlot());
    return std::exchange(vervanging(), std::move(bron));
}

} // namespace brenvala
