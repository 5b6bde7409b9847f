#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <memory>

namespace brenvala::linux_host {

// SIGTERM and SIGINT end the app as closing its window does: the event loop quits and the
// app is torn down in order, so that what its suites keep is stored and the single-instance
// socket removed. The handler only writes the signal's number to a pipe; the event loop
// reads it there. A signal that comes before the loop runs waits for it; once one has been
// read, the next ends the process as it would without us. One at a time in a process.
class Stopsein final : public QObject
{
    Q_OBJECT

public:
    // From now on the two signals are held for the event loop.
    Stopsein();
    // The handlers from before again.
    ~Stopsein() override;
    Stopsein(const Stopsein &) = delete;
    Stopsein &operator=(const Stopsein &) = delete;

    // Runs the application's event loop to its end and returns its exit code; a signal
    // held from before, or one that comes while it runs, quits it.
    int draai();
    // The signal that ended the run; 0 when none did.
    int sein() const { return m_sein; }

private:
    void lees();

    int m_lees = -1;
    int m_skryf = -1;
    struct sigaction m_oudTerm {};
    struct sigaction m_oudInt {};
    std::unique_ptr<QSocketNotifier> m_kennis;
    int m_sein = 0;
};

} // namespace brenvala::linux_host
