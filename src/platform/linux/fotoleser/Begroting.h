#pragma once

#include <QtGlobal>

#include <functional>
#include <limits>

namespace brenvala::linux_host::fotoleser {

// Milliseconds from some fixed moment.
using Klok = std::function<qint64()>;

// The processor time the calling thread has used, in ms: what a reading costs, whatever
// else the machine runs beside it.
qint64 draadTyd();

// How much time one photo may take. Optional readings start only where what they are
// likely to cost is left; the recogniser is asked to stop once nothing is left.
class Begroting
{
public:
    // The most one photo takes: 3 s of one core.
    static constexpr qint64 VERSTEK_MS = 3000;
    // Kept back for what follows a reading that was stopped (the line under way, the
    // grouping and the parse), so that the whole photo keeps to its time.
    static constexpr qint64 AFRONDING_MS = 150;
    // No limit: for measuring how well the reader reads, whatever the machine's load.
    static constexpr qint64 ONBEPERK = std::numeric_limits<qint64>::max() / 4;

    // The clock is the reading thread's processor time when none is given.
    explicit Begroting(qint64 ms = VERSTEK_MS, Klok klok = {});

    qint64 gebruik() const;
    // What is left for reading, the finishing kept back.
    qint64 oor() const { return m_ms - m_afronding - gebruik(); }
    bool op() const { return oor() <= 0; }
    // Whether a step that costs about `ms` fits in what is left.
    bool genoeg(qint64 ms) const { return oor() >= ms; }

    const Klok &klok() const { return m_klok; }

private:
    qint64 m_ms;
    qint64 m_afronding;
    Klok m_klok;
    qint64 m_begin;
};

} // namespace brenvala::linux_host::fotoleser
