#include "platform/linux/host/LinuxApp.h"

#include "core/geld/Taalstaat.h"
#include "ui/melding/Meldings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenvala::linux_host {
namespace {

// What the user is told at start about the preference suites of the data folder: one
// long toast for a suite that keeps nothing past this run or lost a damaged file, and
// none for a healthy folder.
TEST(SuiteMelding, OneLongToastPerStartForASuiteThatCannotKeepItsValues)
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brenvala-bus");
    const auto rommel = [](const QString &pad) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x5a'));
    };
    const struct {
        const char *naam;
        // Prepares the folder; returns the data folder to start on.
        std::function<QString(QTemporaryDir &)> berei;
        const char *en; // the English toast, or none
    } gevalle[] = {
        {"healthy", [](QTemporaryDir &d) { return d.path(); }, nullptr},
        {"damaged private suite",
         [&](QTemporaryDir &d) {
             rommel(d.filePath(QStringLiteral("brenvala_privaat.sqlite")));
             return d.path();
         },
         "A damaged file was put aside and a new one started: some of your settings or history may be gone."},
        {"two damaged suites",
         [&](QTemporaryDir &d) {
             rommel(d.filePath(QStringLiteral("brenvala.sqlite")));
             rommel(d.filePath(QStringLiteral("brenvala_bank.sqlite")));
             return d.path();
         },
         "A damaged file was put aside and a new one started: some of your settings or history may be gone."},
        {"folder cannot be made",
         [&](QTemporaryDir &d) {
             QFile blok(d.filePath(QStringLiteral("blok")));
             EXPECT_TRUE(blok.open(QIODevice::WriteOnly));
             return d.filePath(QStringLiteral("blok/data"));
         },
         "Brenvala can't write its files: what you change now is lost when the app closes."},
    };
    ui::melding::Meldings &meldings = *ui::melding::Meldings::instance();
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString gids = g.berei(d);
        const qint64 voor = meldings.melding() ? meldings.melding()->id : 0;
        int getel = 0;
        const auto c = QObject::connect(&meldings, &ui::melding::Meldings::meldingChanged,
                                        [&] { getel += meldings.sigbaar(); });
        {
            LinuxApp app(gids);
            // The toast waits for the event loop, so that the language is the user's.
            Taalstaat::instance().setHuidige(Taal::EN);
            EXPECT_EQ(getel, 0);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        QObject::disconnect(c);
        if (!g.en) {
            EXPECT_EQ(getel, 0);
            continue;
        }
        ASSERT_EQ(getel, 1);
        ASSERT_TRUE(meldings.melding());
        EXPECT_NE(meldings.melding()->id, voor);
        EXPECT_TRUE(meldings.melding()->lank);
        EXPECT_EQ(meldings.melding()->teks, QString::fromUtf8(g.en));
    }
    Taalstaat::instance().setHuidige(Taal::AF);
}

} // namespace
} // namespace brenvala::linux_host
