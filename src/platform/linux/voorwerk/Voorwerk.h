#pragma once

#include <QStringList>

#include <thread>

namespace brenvala::linux_host {

// What the first frame needs that no Qt object does, done on a thread of its own while
// the app starts:
// - the font configuration, with web font files (WOFF, WOFF2) left out: the desktop
//   installs them beside the same faces as TrueType, and Qt would otherwise pick
//   whichever comes last — a WOFF2 face is decompressed on every start (the icon font
//   costs about 8 ms that way, its TrueType file under 1 ms);
// - the QML plugin libraries the window imports, loaded and linked, so that the QML
//   engine finds them in place.
//
// Made before the application object; `wag` before anything draws text. Only one is
// made per process.
class Voorwerk
{
public:
    Voorwerk();
    ~Voorwerk();
    Voorwerk(const Voorwerk &) = delete;
    Voorwerk &operator=(const Voorwerk &) = delete;

    // Waits until the work is done (at once after the first call).
    void wag();

    // The plugin libraries loaded, relative to Qt's QML import folder.
    static QStringList plugins();

private:
    std::thread m_draad;
};

} // namespace brenvala::linux_host
