#pragma once

#include <QLatin1StringView>

namespace brenvala::ui::oor {

// The maker's display name (the About screen's credit line) and the address that gets
// feedback and crash reports. The address stays on the reserved ".example" domain until a
// real one is chosen; it is plain ASCII with no character a mailto link must encode.
inline constexpr QLatin1StringView ONTWIKKELAAR{"Brenvala"};
inline constexpr QLatin1StringView ONTWIKKELAAR_EPOS{"hallo@brenvala.example"};

} // namespace brenvala::ui::oor
