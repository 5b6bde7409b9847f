#pragma once

#include "platform/linux/fotoleser/Telling.h"

#include <QThread>

#include <algorithm>

namespace brenvala::test {

// How the floor tests read their sets: a few pictures at a time (each with a recogniser
// of its own, half the cores at most, so that ctest's other tests keep theirs), and with
// no time limit, so that the scores do not hang on how busy the machine is.
inline linux_host::fotoleser::Opstel vloerOpstel()
{
    linux_host::fotoleser::Opstel o;
    o.drade = std::clamp(QThread::idealThreadCount() / 2, 1, 4);
    o.begroting = 0;
    return o;
}

} // namespace brenvala::test
