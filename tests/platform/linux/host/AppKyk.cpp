// The app as its executable runs it (hardloop) on $XDG_DATA_HOME/brenvala, whose disk the
// test fills and empties through a seam, driven by lines on standard input:
//   vol / ruim          the disk is full / has room again
//   skryf SLEUTEL TEKS  the running app's general suite stores TEKS under SLEUTEL
//   sluit               closes the window
// Each line is answered on standard output, in order: "ok" once done, "kon nie" when a
// write was kept back. What needs the app waits until its window is up.
#include "VolSkyf.h"

#include "platform/linux/host/Hardloop.h"
#include "platform/linux/toestel/LinuxToestel.h"
#include "ui/kit/LocalToestel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <chrono>
#include <cstdio>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

namespace {

brenvala::test::VolSkyf *g_skyf = nullptr;
QByteArray g_buffer;
QTimer *g_weer = nullptr;

void antwoord(const char *teks)
{
    std::fputs(teks, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// False when the line waits for the app.
bool doen(const QByteArray &reel)
{
    auto *toestel = dynamic_cast<brenvala::linux_host::LinuxToestel *>(&brenvala::ui::kit::LocalToestel::toestel());
    QWindow *venster = nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isVisible())
            venster = w;
    if (reel == "vol" || reel == "ruim") {
        g_skyf->setVol(reel == "vol");
        antwoord("ok");
        return true;
    }
    if (!toestel || !venster)
        return false;
    if (reel.startsWith("skryf ")) {
        const QList<QByteArray> dele = reel.split(' ');
        const bool gestoor = dele.size() == 3
            && toestel->voorkeure().edit().putString(QString::fromUtf8(dele[1]), QString::fromUtf8(dele[2])).apply();
        antwoord(gestoor ? "ok" : "kon nie");
        return true;
    }
    if (reel == "sluit") {
        venster->close();
        antwoord("ok");
        return true;
    }
    antwoord("?");
    return true;
}

void verwerk()
{
    for (qsizetype einde = g_buffer.indexOf('\n'); einde >= 0; einde = g_buffer.indexOf('\n')) {
        if (!doen(g_buffer.left(einde))) {
            g_weer->start();
            return;
        }
        g_buffer.remove(0, einde + 1);
    }
}

// Reads standard input as the event loop finds it readable.
void luister()
{
    g_weer = new QTimer(QCoreApplication::instance());
    g_weer->setSingleShot(true);
    g_weer->setInterval(std::chrono::milliseconds(20));
    QObject::connect(g_weer, &QTimer::timeout, g_weer, verwerk);
    auto *kennis = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(kennis, &QSocketNotifier::activated, kennis, [kennis] {
        char blok[256];
        const ssize_t n = ::read(STDIN_FILENO, blok, sizeof blok);
        if (n <= 0) {
            kennis->setEnabled(false);
            return;
        }
        g_buffer.append(blok, n);
        verwerk();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(luister)

int main(int argc, char **argv)
{
    brenvala::test::VolSkyf skyf(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/brenvala"));
    g_skyf = &skyf;
    return brenvala::linux_host::hardloop(argc, argv);
}
