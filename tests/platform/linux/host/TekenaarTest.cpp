/*
 * Checks when the app picks Qt Quick's software renderer and when it leaves the choice to Qt.
 * Made-up environments go straight through kiesTekenaar, so those cases need no display or driver.
 * The other test runs a small helper program on an Xvfb server and reads the word it prints, since
 * the choice there rests on that process's own platform and environment.
 */
#include "Xvfb.h"

#include "platform/linux/host/Tekenaar.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace brenvala::linux_host {
namespace {

TEST(Tekenaar, SoftwareOnlyWhereOpenGlWouldBeSoftware)
{
    const QStringList mesaMetDri{u"GLX"_qs, u"DRI2"_qs, u"DRI3"_qs};
    const struct {
        const char *geval;
        // Filled by position: platform, QT_QUICK_BACKEND, QSG_RHI_BACKEND, LIBGL_ALWAYS_SOFTWARE,
        // X extensions, render node. Swapping two neighbours of the same type would still compile
        // but test something else.
        TekenOmgewing o;
        Tekenaar verwag;
    } gevalle[] = {
        {"X11 with direct rendering", {u"xcb"_qs, {}, {}, {}, mesaMetDri, false}, Tekenaar::Stelsel},
        {"X11 with DRI2 only", {u"xcb"_qs, {}, {}, {}, {u"GLX"_qs, u"DRI2"_qs}, false}, Tekenaar::Stelsel},
        {"NVIDIA's own driver", {u"xcb"_qs, {}, {}, {}, {u"GLX"_qs, u"NV-GLX"_qs}, false}, Tekenaar::Stelsel},
        {"X server without DRI (Xvfb, VNC, remote)", {u"xcb"_qs, {}, {}, {}, {u"GLX"_qs}, false}, Tekenaar::Sagteware},
        {"X server without GLX", {u"xcb"_qs, {}, {}, {}, {u"DRI3"_qs}, false}, Tekenaar::Sagteware},
        {"Mesa told to draw in software", {u"xcb"_qs, {}, {}, u"1"_qs, mesaMetDri, false}, Tekenaar::Sagteware},
        {"LIBGL_ALWAYS_SOFTWARE=0", {u"xcb"_qs, {}, {}, u"0"_qs, mesaMetDri, false}, Tekenaar::Stelsel},
        {"LIBGL_ALWAYS_SOFTWARE=false", {u"xcb"_qs, {}, {}, u"false"_qs, mesaMetDri, false}, Tekenaar::Stelsel},
        {"user's QT_QUICK_BACKEND", {u"xcb"_qs, u"rhi"_qs, {}, {}, {u"GLX"_qs}, false}, Tekenaar::Stelsel},
        {"user's QSG_RHI_BACKEND", {u"xcb"_qs, {}, u"opengl"_qs, {}, {}, false}, Tekenaar::Stelsel},
        {"user's choice over Mesa's", {u"wayland"_qs, {}, u"vulkan"_qs, u"1"_qs, {}, false}, Tekenaar::Stelsel},
        {"Wayland with a render node", {u"wayland"_qs, {}, {}, {}, {}, true}, Tekenaar::Stelsel},
        {"Wayland without one", {u"wayland"_qs, {}, {}, {}, {}, false}, Tekenaar::Sagteware},
        {"Wayland (EGL plugin name)", {u"wayland-egl"_qs, {}, {}, {}, {}, false}, Tekenaar::Sagteware},
        {"Wayland, Mesa told software", {u"wayland"_qs, {}, {}, u"true"_qs, {}, true}, Tekenaar::Sagteware},
        {"offscreen keeps Qt's own", {u"offscreen"_qs, {}, {}, u"1"_qs, {}, false}, Tekenaar::Stelsel},
        {"eglfs keeps Qt's own", {u"eglfs"_qs, {}, {}, {}, {}, false}, Tekenaar::Stelsel},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.geval);
        EXPECT_EQ(kiesTekenaar(g.o), g.verwag);
    }
}

// A real X server without direct rendering (Xvfb, Mesa's llvmpipe behind GLX): the
// choice as the app makes it at start, in a process of its own on the xcb platform.
TEST(Tekenaar, XvfbDrawsWithTheSoftwareRenderer)
{
    Xvfb bediener;
    if (bediener.vertoon().isEmpty())
        GTEST_SKIP() << "no Xvfb";

    const auto kyk = [&](const QStringList &ekstra) {
        QProcess p;
        QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
        omgewing.insert(u"DISPLAY"_qs, bediener.vertoon());
        omgewing.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
        // A value inherited from the tester's shell would settle the answer before the X server's
        // extensions counted.
        for (const char *naam : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "LIBGL_ALWAYS_SOFTWARE"})
            omgewing.remove(QString::fromLatin1(naam));
        // Set after the removal, or it would be undone. The split is at the first '=':
        // "QSG_RHI_BACKEND=opengl" gives the name and "opengl".
        for (const QString &e : ekstra)
            omgewing.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
        p.setProcessEnvironment(omgewing);
        p.start(QStringLiteral(BRENVALA_TEKENAAR_KYK), {});
        EXPECT_TRUE(p.waitForFinished(60000));
        // The helper exits with 1 when stelTekenaar's answer and tekenMetSagteware disagree.
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(kyk({}), u"software"_qs);
    EXPECT_EQ(kyk({u"QSG_RHI_BACKEND=opengl"_qs}), u"default"_qs);
    // The word tells who chose, not what draws: the user asked for software here, so the app sets
    // nothing and "default" is printed.
    EXPECT_EQ(kyk({u"QT_QUICK_BACKEND=software"_qs}), u"default"_qs);
}

} // namespace
} // namespace brenvala::linux_host
