/*
 * Decides whether Qt Quick should draw with its own software renderer, then applies that choice
 * for the process. Facts are first gathered from the environment and the display system, and a
 * separate function weighs them without touching the system, so the same facts give the same
 * answer. The result must be set before the first window exists, since the scene graph backend is
 * fixed by then.
 */
#include "platform/linux/host/Tekenaar.h"

#include "platform/linux/Logboek.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace brenvala::linux_host {

namespace {

bool waar(const QString &waarde)
{
    // An unset variable counts as no, as do "False" and " no " after trimming and lowering; other
    // text, such as "1", counts as yes.
    const QString w = waarde.trimmed().toLower();
    return !w.isEmpty() && w != u"0" && w != u"false" && w != u"no";
}

QStringList x11Uitbreidings()
{
    QStringList uit;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *verbinding = x11 ? x11->connection() : nullptr;
    // libxcb as Qt's X11 plugin loaded it: the app does not link it.
    void *xcb = verbinding ? dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
    // An empty list reads as "no GLX" in kiesTekenaar, so a failed lookup on X11 ends in the
    // software renderer.
    if (!xcb)
        return uit;
    const auto vra = reinterpret_cast<decltype(&xcb_query_extension)>(dlsym(xcb, "xcb_query_extension"));
    const auto antwoord = reinterpret_cast<decltype(&xcb_query_extension_reply)>(
        dlsym(xcb, "xcb_query_extension_reply"));
    if (!vra || !antwoord) {
        dlclose(xcb);
        return uit;
    }
    static constexpr std::array<const char *, 4> name{"GLX", "NV-GLX", "DRI2", "DRI3"};
    std::array<xcb_query_extension_cookie_t, name.size()> vrae{};
    // All asked at once, then the answers read: one round trip.
    for (size_t i = 0; i < name.size(); ++i)
        vrae[i] = vra(verbinding, uint16_t(std::strlen(name[i])), name[i]);
    for (size_t i = 0; i < name.size(); ++i) {
        xcb_query_extension_reply_t *een = antwoord(verbinding, vrae[i], nullptr);
        if (een && een->present)
            uit << QString::fromLatin1(name[i]);
        // The reply is the caller's to free; it is null when the request failed, which free
        // accepts.
        std::free(een);
    }
    // Drops only the reference taken by dlopen above; Qt's plugin still holds the library.
    dlclose(xcb);
    return uit;
}

} // namespace

Tekenaar kiesTekenaar(const TekenOmgewing &o)
{
    if (!o.quickBackend.isEmpty() || !o.rhiBackend.isEmpty())
        return Tekenaar::Stelsel;
    const bool x11 = o.platform == u"xcb";
    const bool wayland = o.platform.startsWith(u"wayland");
    if (!x11 && !wayland)
        return Tekenaar::Stelsel;
    // Tested before the display checks, so it decides even where a GPU was found.
    if (waar(o.altydSagteware))
        return Tekenaar::Sagteware;
    if (wayland)
        return o.renderNodus ? Tekenaar::Stelsel : Tekenaar::Sagteware;
    const auto het = [&o](const char *naam) { return o.x11Uitbreidings.contains(QLatin1String(naam)); };
    if (!het("GLX"))
        return Tekenaar::Sagteware;
    // For example, GLX with DRI3 keeps Qt's default, while GLX alone gives software.
    return het("NV-GLX") || het("DRI2") || het("DRI3") ? Tekenaar::Stelsel : Tekenaar::Sagteware;
}

TekenOmgewing hierdieOmgewing()
{
    TekenOmgewing o;
    o.platform = QGuiApplication::platformName();
    o.quickBackend = qEnvironmentVariable("QT_QUICK_BACKEND");
    o.rhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND");
    o.altydSagteware = qEnvironmentVariable("LIBGL_ALWAYS_SOFTWARE");
    // Only the probe that fits the platform runs. Render nodes are device files, which QDir lists
    // only with the System filter.
    if (o.platform == u"xcb")
        o.x11Uitbreidings = x11Uitbreidings();
    else if (o.platform.startsWith(u"wayland"))
        o.renderNodus =
            !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    return o;
}

bool tekenMetSagteware()
{
    return QQuickWindow::sceneGraphBackend() == u"software";
}

Tekenaar stelTekenaar()
{
    const TekenOmgewing o = hierdieOmgewing();
    const Tekenaar keuse = kiesTekenaar(o);
    qCDebug(lcHost) << "renderer:" << (keuse == Tekenaar::Sagteware ? "software" : "Qt's default") << "on" << o.platform
                    << o.x11Uitbreidings;
    if (keuse == Tekenaar::Sagteware)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return keuse;
}

} // namespace brenvala::linux_host
