#include "platform/linux/lettertipe/Lettertipes.h"

#include <fontconfig/fontconfig.h>

namespace brenvala::linux_host {

namespace {

constexpr const char *sonderWebLetters = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <glob>*.woff</glob>
      <glob>*.woff2</glob>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

// The desktop's configuration with web fonts left out, made current. When it cannot be
// read, fontconfig's own start-up runs later as usual.
void laaiOpstelling()
{
    FcConfig *opstelling = FcInitLoadConfig();
    if (!opstelling)
        return;
    const bool goed = FcConfigParseAndLoadFromMemory(opstelling, reinterpret_cast<const FcChar8 *>(sonderWebLetters), FcFalse)
        && FcConfigBuildFonts(opstelling) && FcConfigSetCurrent(opstelling);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(opstelling);
    (void)goed;
}

} // namespace

Lettertipes::Lettertipes()
    : m_draad(laaiOpstelling)
{
}

Lettertipes::~Lettertipes() { wag(); }

void Lettertipes::wag()
{
    if (m_draad.joinable())
        m_draad.join();
}

} // namespace brenvala::linux_host
