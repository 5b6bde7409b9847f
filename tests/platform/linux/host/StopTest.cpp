// The app in a process of its own, as its executable runs, ended by SIGTERM, by SIGINT or by
// closing its window while a change waits that a full disk kept back: it quits as it should,
// stores the change once there is room (or names the suite it could not store), and leaves
// no single-instance socket behind.
#include "platform/linux/host/EenInstansie.h"
#include "platform/linux/host/Stopsein.h"
#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace brenvala::linux_host {
namespace {

const QString SLEUTEL = QStringLiteral("stopToets");

// The handler now in force for `sein`.
void (*hanteerder(int sein))(int)
{
    struct sigaction nou {};
    ::sigaction(sein, nullptr, &nou);
    return nou.sa_handler;
}

void eie(int) {}

// A signal that comes before the event loop runs waits for it and then quits it; from
// then on a second one ends the process at once; the handlers from before come back.
TEST(Stopsein, ASignalQuitsTheLoopOnceItRuns)
{
    for (const int sein : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sein);
        struct sigaction vorige {};
        struct sigaction toets {};
        toets.sa_handler = eie;
        ::sigaction(sein, &toets, &vorige);
        {
            Stopsein stop;
            EXPECT_NE(hanteerder(sein), eie);
            ASSERT_EQ(::raise(sein), 0);
            QCoreApplication::processEvents(); // a loop of the start: it does not quit here
            EXPECT_EQ(stop.sein(), 0);
            EXPECT_EQ(stop.draai(), 0);
            EXPECT_EQ(stop.sein(), sein);
            EXPECT_EQ(hanteerder(sein), SIG_DFL);
        }
        EXPECT_EQ(hanteerder(sein), eie);
        ::sigaction(sein, &vorige, nullptr);
    }
}

// The app (AppKyk) on a data folder of its own, driven line by line.
class AppProses
{
public:
    AppProses()
    {
        QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
        omgewing.insert(QStringLiteral("XDG_DATA_HOME"), tuis.path());
        omgewing.insert(QStringLiteral("XDG_RUNTIME_DIR"), looptyd.path());
        omgewing.insert(QStringLiteral("XDG_CONFIG_HOME"), tuis.filePath(QStringLiteral("config")));
        omgewing.insert(QStringLiteral("XDG_CACHE_HOME"), tuis.filePath(QStringLiteral("cache")));
        omgewing.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QStringLiteral("unix:path=/nonexistent/brenvala-bus"));
        omgewing.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Under AddressSanitizer the app's teardown is checked for leaks by the tests that
        // run it in this process; here LeakSanitizer's tracer, which now and then crashes
        // on a loaded machine, would fail the case for no fault of the app.
        if (omgewing.contains(QStringLiteral("ASAN_OPTIONS")))
            omgewing.insert(QStringLiteral("ASAN_OPTIONS"),
                            omgewing.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        m_proses.setProcessEnvironment(omgewing);
        m_proses.start(QStringLiteral(BRENVALA_APP_KYK), QStringList{});
        m_proses.waitForStarted(60000);
    }
    ~AppProses()
    {
        if (m_proses.state() != QProcess::NotRunning) {
            m_proses.kill();
            m_proses.waitForFinished(60000);
        }
    }
    AppProses(const AppProses &) = delete;
    AppProses &operator=(const AppProses &) = delete;

    // Sends one line and waits for its answer (a minute at most).
    QByteArray vra(const QByteArray &reel)
    {
        m_proses.write(reel + '\n');
        QElapsedTimer klok;
        klok.start();
        while (!m_proses.canReadLine() && m_proses.state() == QProcess::Running && klok.elapsed() < 60000)
            m_proses.waitForReadyRead(1000);
        return m_proses.canReadLine() ? m_proses.readLine().trimmed() : QByteArray("<no answer>");
    }
    void sein(int sein) const { ::kill(static_cast<pid_t>(m_proses.processId()), sein); }
    bool klaar() { return m_proses.waitForFinished(60000); }
    QProcess &proses() { return m_proses; }

    QString data() const { return tuis.filePath(QStringLiteral("brenvala")); }
    // Where the app listens for later starts, as EenInstansie names it for its run-time folder.
    QString sok() const
    {
        const QByteArray was = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(looptyd.path()));
        QString naam = EenInstansie(data()).sokNaam();
        qputenv("XDG_RUNTIME_DIR", was);
        return naam;
    }

private:
    QTemporaryDir tuis;
    QTemporaryDir looptyd; // made 0700, as a run-time folder is
    QProcess m_proses;
};

TEST(Stop, TheAppQuitsAsItShouldWithAChangeKeptBack)
{
    struct Geval {
        const char *naam;
        bool ruim; // the disk has room again before the app is told to quit
        std::function<void(AppProses &)> stop;
    } gevalle[] = {
        {"SIGTERM once there is room", true, [](AppProses &a) { a.sein(SIGTERM); }},
        {"SIGINT once there is room", true, [](AppProses &a) { a.sein(SIGINT); }},
        {"window closed once there is room", true, [](AppProses &a) { EXPECT_EQ(a.vra("sluit"), "ok"); }},
        {"SIGTERM on a full disk", false, [](AppProses &a) { a.sein(SIGTERM); }},
        {"window closed on a full disk", false, [](AppProses &a) { EXPECT_EQ(a.vra("sluit"), "ok"); }},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        AppProses app;
        ASSERT_EQ(app.vra("skryf " + SLEUTEL.toUtf8() + " Ann"), "ok")
            << app.proses().readAllStandardError().toStdString();
        EXPECT_TRUE(QFile::exists(app.sok()));
        ASSERT_EQ(app.vra("vol"), "ok");
        ASSERT_EQ(app.vra("skryf " + SLEUTEL.toUtf8() + " Ben"), "kon nie");
        if (g.ruim) {
            ASSERT_EQ(app.vra("ruim"), "ok");
        }

        g.stop(app);
        ASSERT_TRUE(app.klaar());
        const QString fout = QString::fromUtf8(app.proses().readAllStandardError());
        EXPECT_EQ(app.proses().exitStatus(), QProcess::NormalExit) << fout.toStdString();
        EXPECT_EQ(app.proses().exitCode(), 0) << fout.toStdString();
        EXPECT_FALSE(QFile::exists(app.sok()));

        const LinuxVoorkeure gestoor(QStringLiteral("brenvala"), app.data(), LinuxVoorkeure::Berging::Geheue);
        EXPECT_EQ(gestoor.getString(SLEUTEL, std::nullopt), g.ruim ? QStringLiteral("Ben") : QStringLiteral("Ann"));
        // What could not be stored is named by its suite, never by its value.
        EXPECT_EQ(fout.contains(QStringLiteral("preference suite \"brenvala\" closes with")), !g.ruim)
            << fout.toStdString();
        EXPECT_FALSE(fout.contains(QStringLiteral("Ben"))) << fout.toStdString();
    }
}

} // namespace
} // namespace brenvala::linux_host
