#pragma once

#include <thread>

namespace brenvala::linux_host {

// The font configuration, read on a thread of its own while the app starts, so that the
// first text drawn does not wait for it. Web font files (WOFF, WOFF2) are left out: the
// desktop installs them beside the same faces as TrueType, and Qt would otherwise pick
// whichever comes last — a WOFF2 face is decompressed on every start (the icon font
// costs about 8 ms that way, its TrueType file under 1 ms).
//
// Made before the application object; `wag` before anything draws text. Only one is
// made per process.
class Lettertipes {
public:
    Lettertipes();
    ~Lettertipes();
    Lettertipes(const Lettertipes &) = delete;
    Lettertipes &operator=(const Lettertipes &) = delete;

    // Waits until the configuration is in force (at once after the first call).
    void wag();

private:
    std::thread m_draad;
};

} // namespace brenvala::linux_host
