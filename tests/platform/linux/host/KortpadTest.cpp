// The launcher's quick actions: each one given on the command line of the first start,
// and each one handed by a later start to the window that runs.
#include "LaterBegin.h"

#include "platform/linux/host/EenInstansie.h"
#include "platform/linux/host/Hardloop.h"
#include "platform/linux/host/LinuxApp.h"

#include "core/geld/Taalstaat.h"
#include "shell/AppBeheer.h"
#include "shell/Keuses.h"
#include "shell/Kortpad.h"
#include "shell/Navigasie.h"
#include "shell/WortelInstellings.h"
#include "ui/kit/LocalToestel.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace brenvala::linux_host {
namespace {

struct Geval {
    const char *naam; // as the command line and the desktop entry give it
    QString id;
    QStringList stapel; // where the window is then
    bool sakrekenaar; // the home screen shows the calculator from now on in this run
};

const QList<Geval> &gevalle()
{
    // No profile name yet: the table screens ask for it first.
    static const QList<Geval> g{
        {"sakrekenaar", Kortpad::SAKREKENAAR, {QStringLiteral("tip")}, true},
        {"skandeer", Kortpad::SKANDEER, {QStringLiteral("tip"), QStringLiteral("profiel:skandeer")}, false},
        {"sluit-aan", Kortpad::SLUIT_AAN, {QStringLiteral("tip"), QStringLiteral("profiel:sluitaan")}, false},
    };
    return g;
}

void kykNa(LopendeApp &app, const Geval &g)
{
    // The intake begins once the history is read, after the first frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.samestelling().toestand.kortpad(); }, 60000));
    EXPECT_EQ(app.beheer().navigasie().stapel(), g.stapel);
    WortelInstellings &instellings = app.beheer().instellings();
    if (g.sakrekenaar) {
        EXPECT_EQ(instellings.tydelikeUitleg(), Uitleg::SAKREKENAAR);
        EXPECT_EQ(instellings.modus(), Modus::PRIVAAT);
    }
    // Done and cleared, so that the same action can come again.
    EXPECT_EQ(app.samestelling().toestand.kortpad(), std::nullopt);
}

struct KortpadTest : ::testing::Test {
    void SetUp() override { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brenvala-bus"); }
    void TearDown() override { Taalstaat::instance().setHuidige(Taal::AF); }
};

TEST_F(KortpadTest, EachQuickActionAtTheFirstStart)
{
    for (const Geval &g : gevalle()) {
        SCOPED_TRACE(g.naam);
        const Opdrag opdrag = leesOpdrag(
            {QStringLiteral("brenvala"), QStringLiteral("--kortpad"), QString::fromUtf8(g.naam)});
        ASSERT_FALSE(opdrag.fout);
        ASSERT_EQ(opdrag.kortpad, g.id);
        QTemporaryDir gids;
        LopendeApp app(gids.path());
        ASSERT_NE(app.venster(), nullptr);
        doenKortpad(app, *opdrag.kortpad);
        kykNa(app, g);
    }
}

TEST_F(KortpadTest, EachQuickActionHandedToTheRunningWindow)
{
    QTemporaryDir gids;
    EenInstansie een(gids.path());
    ASSERT_EQ(een.neem(), EenInstansie::Uitslag::Eienaar);
    LopendeApp app(gids.path());
    ASSERT_NE(app.venster(), nullptr);
    volg(een, app);
    for (const Geval &g : gevalle()) {
        SCOPED_TRACE(g.naam);
        // Somewhere else first: the action starts from home.
        app.beheer().navigasie().tuis({QStringLiteral("instellings")});
        app.venster()->showMinimized();
        EXPECT_EQ(laterBegin(gids.path(), g.id), EenInstansie::Uitslag::Oorgegee);
        kykNa(app, g);
        EXPECT_NE(app.venster()->visibility(), QWindow::Minimized);
    }
}

TEST_F(KortpadTest, TheCommandLineTakesOnlyTheThreeActions)
{
    const auto lees = [](QStringList args) {
        args.prepend(QStringLiteral("brenvala"));
        return leesOpdrag(args);
    };
    EXPECT_EQ(lees({QStringLiteral("--kortpad=sluit-aan")}).kortpad, Kortpad::SLUIT_AAN);
    EXPECT_EQ(lees({}).kortpad, std::nullopt);
    for (const char *onbekend : {"Skandeer", "calculator", "za.brenvala.kortpad.SKANDEER", "", "sluit_aan"}) {
        SCOPED_TRACE(onbekend);
        const Opdrag o = lees({QStringLiteral("--kortpad"), QString::fromUtf8(onbekend)});
        EXPECT_EQ(o.kortpad, std::nullopt);
        ASSERT_TRUE(o.fout);
        EXPECT_EQ(*o.fout,
                  QStringLiteral("unknown quick action '%1'; one of: sakrekenaar, skandeer, sluit-aan")
                      .arg(QString::fromUtf8(onbekend)));
    }
    EXPECT_TRUE(lees({QStringLiteral("--kortpad")}).fout);
}

} // namespace
} // namespace brenvala::linux_host
