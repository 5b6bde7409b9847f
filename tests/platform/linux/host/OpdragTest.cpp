// The command line as a user meets it: --help, --help-all and --version answer and end
// the program whatever else holds (no display, a copy running on the same data folder);
// Qt's own options are left for Qt; and the window's title as the desktop shows it.
#include "Xvfb.h"

#include "platform/linux/host/EenInstansie.h"
#include "platform/linux/host/Hardloop.h"

#include "core/Bou.h"
#include "shell/Kortpad.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace brenvala::linux_host {
namespace {

struct Uitslag {
    int kode = -1;
    QProcess::ExitStatus einde = QProcess::CrashExit;
    QString uit;
    QString foute;
};

// The app's executable with `argumente` and `omgewing`; this thread's events are served
// meanwhile, so that a copy running in this process can answer it.
Uitslag hardloop(const QStringList &argumente, const QProcessEnvironment &omgewing)
{
    QProcess p;
    p.setProcessEnvironment(omgewing);
    p.start(QStringLiteral(BRENVALA_PROGRAM), argumente);
    EXPECT_TRUE(p.waitForStarted(60000));
    // A minute only catches a program that never ends.
    if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000)) {
        ADD_FAILURE() << "still running: " << argumente.join(u' ').toStdString();
        p.kill();
        p.waitForFinished(10000);
    }
    return {p.exitCode(), p.exitStatus(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(Opdrag, HelpAndVersionAnswerWithoutADisplayAndBesideARunningCopy)
{
    struct Geval {
        QStringList argumente;
        QStringList bevat; // in what is printed
        QStringList nie; // not in it
    };
    const QString weergawe = QStringLiteral("Brenvala %1 (%2)\n").arg(bouNaam()).arg(BOU_NOMMER);
    const QList<Geval> gevalle{
        {{QStringLiteral("--help")},
         {QStringLiteral("--kortpad <action>"), QStringLiteral("--help-all")},
         {QStringLiteral("--platform")}},
        {{QStringLiteral("-h")}, {QStringLiteral("--oorsprong <origin>")}, {QStringLiteral("--platform")}},
        {{QStringLiteral("--help-all")},
         {QStringLiteral("--kortpad <action>"), QStringLiteral("--platform <name[:options]>"),
          QStringLiteral("--qwindowgeometry <geometry>"), QStringLiteral("--reverse")},
         {QStringLiteral("--qmljsdebugger")}},
        {{QStringLiteral("--help-all"), QStringLiteral("--kortpad"), QStringLiteral("skandeer")},
         {QStringLiteral("--platform")},
         {}},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help-all")},
         {QStringLiteral("--platform")},
         {}},
        {{QStringLiteral("--version")}, {weergawe}, {QStringLiteral("Options:")}},
        {{QStringLiteral("-v")}, {weergawe}, {}},
        {{QStringLiteral("--help"), QStringLiteral("--kortpad"), QStringLiteral("nuwe-tafel")},
         {QStringLiteral("--kortpad <action>")},
         {}},
    };

    QTemporaryDir tuis;
    ASSERT_TRUE(tuis.isValid());
    const QString data = tuis.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/brenvala")));
    for (const bool vertoon : {false, true}) {
        for (const bool lopend : {false, true}) {
            // A copy running on the same data folder, as the app's own would.
            std::optional<EenInstansie> ander;
            int vrae = 0;
            if (lopend) {
                ander.emplace(data + QStringLiteral("/brenvala"));
                ASSERT_EQ(ander->neem(), EenInstansie::Uitslag::Eienaar);
                QObject::connect(&*ander, &EenInstansie::kom, [&] { ++vrae; });
                QObject::connect(&*ander, &EenInstansie::kortpad, [&] { ++vrae; });
                ander->begin();
            }
            QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
            for (const char *naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                omgewing.remove(QString::fromLatin1(naam));
            if (vertoon)
                omgewing.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            omgewing.insert(QStringLiteral("XDG_DATA_HOME"), data);
            omgewing.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                            QStringLiteral("unix:path=/nonexistent/brenvala-bus"));
            for (const Geval &g : gevalle) {
                SCOPED_TRACE(QStringLiteral("%1, %2: %3")
                                 .arg(vertoon ? QStringLiteral("offscreen") : QStringLiteral("no display"),
                                      lopend ? QStringLiteral("a copy running") : QStringLiteral("alone"),
                                      g.argumente.join(u' '))
                                 .toStdString());
                const Uitslag u = hardloop(g.argumente, omgewing);
                EXPECT_EQ(u.einde, QProcess::NormalExit);
                EXPECT_EQ(u.kode, 0) << u.foute.toStdString();
                EXPECT_EQ(u.foute, QString());
                for (const QString &t : g.bevat)
                    EXPECT_TRUE(u.uit.contains(t)) << t.toStdString() << " not in:\n" << u.uit.toStdString();
                for (const QString &t : g.nie)
                    EXPECT_FALSE(u.uit.contains(t)) << t.toStdString() << " in:\n" << u.uit.toStdString();
            }
            EXPECT_EQ(vrae, 0) << "the running copy was asked to come forward";
        }
    }
}

// Qt's own options are Qt's (QGuiApplication reads them from argv): they neither count
// as unknown nor give their values to the app's options; anything else unknown is refused.
TEST(Opdrag, QtsOptionsAreLeftForQt)
{
    struct Geval {
        QStringList argumente;
        std::optional<QString> kortpad;
        std::optional<QString> fout;
    };
    const QList<Geval> gevalle{
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--kortpad"),
          QStringLiteral("skandeer")},
         Kortpad::SKANDEER,
         std::nullopt},
        {{QStringLiteral("--platform=xcb"), QStringLiteral("-reverse"), QStringLiteral("-kortpad"),
          QStringLiteral("sluit-aan")},
         Kortpad::SLUIT_AAN,
         std::nullopt},
        {{QStringLiteral("-display"), QStringLiteral(":3"), QStringLiteral("-name"), QStringLiteral("kortpad"),
          QStringLiteral("-nograb")},
         std::nullopt,
         std::nullopt},
        {{QStringLiteral("-qwindowgeometry"), QStringLiteral("400x800+0+0"), QStringLiteral("-style"),
          QStringLiteral("Basic")},
         std::nullopt,
         std::nullopt},
        {{QStringLiteral("-qmljsdebugger=port:4000"), QStringLiteral("-stylesheet"), QStringLiteral("x.qss")},
         std::nullopt,
         std::nullopt},
        {{QStringLiteral("--nuwe-tafel")}, std::nullopt, QStringLiteral("unknown option 'nuwe-tafel'; see --help")},
        {{QStringLiteral("-platform")}, std::nullopt, QStringLiteral("Missing value after '-platform'.")},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.argumente.join(u' ').toStdString());
        const Opdrag o = leesOpdrag(QStringList{QStringLiteral("brenvala")} + g.argumente);
        EXPECT_EQ(o.kortpad, g.kortpad);
        EXPECT_EQ(o.fout, g.fout);
        EXPECT_FALSE(o.klaar);
    }
}

// The title the desktop shows is the app's own: "Brenvala" on the home screen,
// "Brenvala — <screen>" elsewhere, without Qt adding the name once more.
TEST(Opdrag, TheWindowTitleNamesTheAppOnce)
{
    Xvfb bediener;
    if (bediener.vertoon().isEmpty())
        GTEST_SKIP() << "no Xvfb";
    QTemporaryDir tuis;
    ASSERT_TRUE(tuis.isValid());
    QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
    omgewing.insert(QStringLiteral("DISPLAY"), bediener.vertoon());
    omgewing.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    omgewing.insert(QStringLiteral("XDG_DATA_HOME"), tuis.filePath(QStringLiteral("data")));
    omgewing.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/brenvala-bus"));
    QProcess p;
    p.setProcessEnvironment(omgewing);
    p.start(QStringLiteral(BRENVALA_VENSTER_TITEL_KYK), {});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Each line: the app's title, then the X server's.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).toStdString(),
              "Brenvala\tBrenvala\n"
              "Brenvala \u2014 Instellings\tBrenvala \u2014 Instellings\n");
}

} // namespace
} // namespace brenvala::linux_host
