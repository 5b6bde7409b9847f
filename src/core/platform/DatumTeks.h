#pragma once

#include "core/geld/Taal.h"

#include <QString>

#include <optional>

namespace brenvala {

// The instant `ms` (milliseconds since 1970 UTC) written with a Unicode date pattern
// (UTS #35: y, M, L, d, E, a, H, h, K, k, m, s, S and quoted text) in the locale of the
// language with "_ZA", in the named time zone, or in the system's zone when `tydsone` is
// absent or names no zone. Never fails.
QString datumTeks(qint64 ms, const QString &patroon, Taal taal, const std::optional<QString> &tydsone);

} // namespace brenvala
