// Prints the app window's title twice a line, as the app sets it and as the X server
// holds it (_NET_WM_NAME), first on the home screen, then on the settings screen; on this
// process's X display.
#include "platform/linux/host/Hardloop.h"

#include "shell/AppBeheer.h"
#include "shell/Navigasie.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <QtQml/QQmlExtensionPlugin>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

namespace {

xcb_atom_t atoom(xcb_connection_t *x, const char *naam)
{
    xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(naam), naam), nullptr);
    const xcb_atom_t uit = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(a);
    return uit;
}

// Asked on Qt's own connection, so the answer comes after every change Qt sent before.
QString xTitel(const QWindow &venster)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *x = x11 ? x11->connection() : nullptr;
    if (!x)
        return QStringLiteral("(no X11)");
    const auto id = static_cast<xcb_window_t>(venster.winId());
    xcb_get_property_reply_t *p = xcb_get_property_reply(
        x, xcb_get_property(x, 0, id, atoom(x, "_NET_WM_NAME"), atoom(x, "UTF8_STRING"), 0, 1024), nullptr);
    QString uit = p
        ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(p)), xcb_get_property_value_length(p))
        : QString();
    std::free(p);
    return uit;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    brenvala::linux_host::noemApp();
    QTemporaryDir gids;
    brenvala::linux_host::LopendeApp lopend(gids.path());
    QQuickWindow *venster = lopend.venster();
    if (!venster || !QTest::qWaitForWindowExposed(venster, 60000))
        return 1;
    const auto wys = [&](const QStringList &stapel, const QString &titel) {
        lopend.beheer().navigasie().stel(stapel);
        if (!QTest::qWaitFor([&] { return venster->title() == titel; }, 60000))
            std::printf("%s\t(the app never set %s)\n", qPrintable(venster->title()), qPrintable(titel));
        else
            std::printf("%s\t%s\n", qPrintable(venster->title()), qPrintable(xTitel(*venster)));
    };
    wys({QStringLiteral("tip")}, QStringLiteral("Brenvala"));
    wys({QStringLiteral("tip"), QStringLiteral("instellings")}, QStringLiteral("Brenvala \u2014 Instellings"));
    return 0;
}
