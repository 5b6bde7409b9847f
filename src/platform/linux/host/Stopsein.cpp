#include "platform/linux/host/Stopsein.h"

#include "platform/linux/Logboek.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace brenvala::linux_host {

namespace {

// The pipe's writing end, for the handler; -1 while no Stopsein lives.
std::atomic<int> g_skryf{-1};

// Only async-signal-safe calls: one byte into a pipe that never blocks.
extern "C" void vangSein(int sein)
{
    const int fout = errno;
    const int fd = g_skryf.load();
    if (fd >= 0) {
        const auto greep = static_cast<unsigned char>(sein);
        [[maybe_unused]] const ssize_t n = ::write(fd, &greep, 1);
    }
    errno = fout;
}

} // namespace

Stopsein::Stopsein()
{
    int pyp[2];
    if (::pipe2(pyp, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("pipe");
    int leeg = -1;
    if (!g_skryf.compare_exchange_strong(leeg, pyp[1])) {
        ::close(pyp[0]);
        ::close(pyp[1]);
        throw std::logic_error("one Stopsein at a time");
    }
    m_lees = pyp[0];
    m_skryf = pyp[1];
    struct sigaction aksie {};
    aksie.sa_handler = vangSein;
    sigemptyset(&aksie.sa_mask);
    aksie.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &aksie, &m_oudTerm);
    ::sigaction(SIGINT, &aksie, &m_oudInt);
}

Stopsein::~Stopsein()
{
    ::sigaction(SIGTERM, &m_oudTerm, nullptr);
    ::sigaction(SIGINT, &m_oudInt, nullptr);
    g_skryf.store(-1);
    m_kennis.reset();
    ::close(m_lees);
    ::close(m_skryf);
}

int Stopsein::draai()
{
    // Made only now, so that no loop run while the app is built (the start-up's own)
    // quits early; what came meanwhile is read at the loop's first turn.
    m_kennis = std::make_unique<QSocketNotifier>(m_lees, QSocketNotifier::Read);
    connect(m_kennis.get(), &QSocketNotifier::activated, this, &Stopsein::lees);
    const int kode = QCoreApplication::exec();
    m_kennis.reset();
    return kode;
}

void Stopsein::lees()
{
    unsigned char greep = 0;
    while (::read(m_lees, &greep, 1) == 1)
        if (m_sein == 0)
            m_sein = greep;
    if (m_sein == 0)
        return;
    qCDebug(lcHost) << "signal" << m_sein << "asks the app to quit";
    // A second signal, should the quit hang, ends the process at once.
    struct sigaction verstek {};
    verstek.sa_handler = SIG_DFL;
    sigemptyset(&verstek.sa_mask);
    ::sigaction(SIGTERM, &verstek, nullptr);
    ::sigaction(SIGINT, &verstek, nullptr);
    m_kennis->setEnabled(false);
    QCoreApplication::quit();
}

} // namespace brenvala::linux_host
