#pragma once

#include <QString>
#include <QStringList>

namespace brenvala::linux_host {

// Which renderer Qt Quick draws the window with. On a machine without a GPU (a virtual
// machine, a remote desktop, an X server without direct rendering) OpenGL is Mesa's
// software driver (llvmpipe, softpipe, swrast): loading it and compiling its shaders
// costs several times what the whole start does, and Qt Quick's own software renderer
// draws the same screens far sooner.
enum class Tekenaar {
    Stelsel, // Qt's default (OpenGL through the RHI)
    Sagteware, // Qt Quick's software renderer
};

// What the choice is made from: the platform plugin's name, the environment and,
// under X11, the server's extensions.
struct TekenOmgewing {
    QString platform; // QGuiApplication::platformName()
    QString quickBackend; // QT_QUICK_BACKEND
    QString rhiBackend; // QSG_RHI_BACKEND
    QString altydSagteware; // LIBGL_ALWAYS_SOFTWARE
    QStringList x11Uitbreidings; // those of GLX, NV-GLX, DRI2 and DRI3 the X server has
    bool renderNodus = false; // a /dev/dri/renderD* device exists
};

// The renderer for `o`: the software renderer where OpenGL would be a software driver,
// never against the user's own choice (QT_QUICK_BACKEND or QSG_RHI_BACKEND set).
//  - X11: no GLX, or GLX without direct rendering (neither DRI2 nor DRI3; NVIDIA's own
//    driver has NV-GLX instead), is Mesa's software path;
//  - Wayland: no render node, no GPU to render on;
//  - either: LIBGL_ALWAYS_SOFTWARE set (not "0" or "false").
// Other platforms (offscreen, eglfs, …) keep Qt's own choice.
Tekenaar kiesTekenaar(const TekenOmgewing &o);

// The environment of this process; under X11 the extensions are asked of the
// application's own connection (one round trip; no OpenGL driver is loaded). Needs the
// application object.
TekenOmgewing hierdieOmgewing();

// Chooses for this process and sets Qt Quick's renderer before the first window.
Tekenaar stelTekenaar();

// Qt Quick's software renderer is set for this process (by stelTekenaar or the user).
bool tekenMetSagteware();

} // namespace brenvala::linux_host
