#pragma once

#include <QtGlobal>

#include <functional>

namespace brenvala {

// The wall clock in milliseconds since 1970-01-01 00:00 UTC (follows changes of the
// system clock; not monotonic).
qint64 nouMillis();

using Klok = std::function<qint64()>;

// Replaces the clock behind `nouMillis` (tests); an empty function restores the system
// clock. Returns the previous replacement (empty when none).
Klok stelKlok(Klok klok);

} // namespace brenvala
