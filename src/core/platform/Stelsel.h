#pragma once

#include "core/geld/Taal.h"

namespace brenvala {

// The platform this build runs on.
inline constexpr Stelsel stelsel = Stelsel::LINUX;

} // namespace brenvala
