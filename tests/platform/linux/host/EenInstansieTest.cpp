#include "LaterBegin.h"

#include "platform/linux/host/EenInstansie.h"
#include "shell/Kortpad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>

namespace brenvala::linux_host {
namespace {

using Uitslag = EenInstansie::Uitslag;

// Another process's hold on the lock file (a lock on its own open file).
struct VreemdeSlot {
    explicit VreemdeSlot(const QString &pad)
        : fd(::open(QFile::encodeName(pad).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        gesluit = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~VreemdeSlot()
    {
        if (fd >= 0)
            ::close(fd);
    }
    VreemdeSlot(const VreemdeSlot &) = delete;
    VreemdeSlot &operator=(const VreemdeSlot &) = delete;
    int fd;
    bool gesluit = false;
};

QString slotPad(const QTemporaryDir &gids)
{
    return gids.filePath(QStringLiteral(".brenvala.lock"));
}

TEST(EenInstansie, ALaterStartHandsItsRequestToTheRunningCopyAndLeaves)
{
    QTemporaryDir gids;
    EenInstansie eerste(gids.path());
    ASSERT_EQ(eerste.neem(), Uitslag::Eienaar);
    eerste.begin();
    QSignalSpy kom(&eerste, &EenInstansie::kom);
    QSignalSpy kortpad(&eerste, &EenInstansie::kortpad);

    EXPECT_EQ(laterBegin(gids.path()), Uitslag::Oorgegee);
    EXPECT_EQ(kom.count(), 1);
    EXPECT_EQ(kortpad.count(), 0);
    for (const QString &id : Kortpad::ALMAL) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(laterBegin(gids.path(), id), Uitslag::Oorgegee);
        ASSERT_EQ(kortpad.count(), 1);
        EXPECT_EQ(kortpad.takeFirst().constFirst().toString(), id);
    }
    EXPECT_EQ(kom.count(), 4);
}

TEST(EenInstansie, RequestsThatComeBeforeTheWindowWaitForIt)
{
    QTemporaryDir gids;
    EenInstansie eerste(gids.path());
    ASSERT_EQ(eerste.neem(), Uitslag::Eienaar);
    QSignalSpy kom(&eerste, &EenInstansie::kom);
    QSignalSpy kortpad(&eerste, &EenInstansie::kortpad);
    EXPECT_EQ(laterBegin(gids.path(), Kortpad::SKANDEER), Uitslag::Oorgegee);
    EXPECT_EQ(laterBegin(gids.path(), Kortpad::SLUIT_AAN), Uitslag::Oorgegee);
    EXPECT_EQ(laterBegin(gids.path()), Uitslag::Oorgegee);
    EXPECT_EQ(kom.count() + kortpad.count(), 0);

    eerste.begin();
    EXPECT_EQ(kom.count(), 1);
    ASSERT_EQ(kortpad.count(), 1);
    EXPECT_EQ(kortpad.constFirst().constFirst().toString(), Kortpad::SLUIT_AAN);
}

TEST(EenInstansie, OtherFoldersRunSideBySide)
{
    QTemporaryDir een, twee;
    EenInstansie a(een.path());
    EenInstansie b(twee.path());
    EXPECT_EQ(a.neem(), Uitslag::Eienaar);
    EXPECT_EQ(b.neem(), Uitslag::Eienaar);
}

TEST(EenInstansie, TheFolderIsFreeAgainOnceTheFirstEnds)
{
    QTemporaryDir gids;
    {
        EenInstansie eerste(gids.path());
        ASSERT_EQ(eerste.neem(), Uitslag::Eienaar);
    }
    EenInstansie weer(gids.path());
    EXPECT_EQ(weer.neem(), Uitslag::Eienaar);
}

// The lock file says who holds it, to the user alone, and stays when the app ends; the
// lock itself is the kernel's, so a file left behind holds nothing.
TEST(EenInstansie, TheLockFileIsTheUsersAloneAndSaysWhoHoldsIt)
{
    QTemporaryDir gids;
    {
        QFile ou(slotPad(gids));
        ASSERT_TRUE(ou.open(QIODevice::WriteOnly));
        ASSERT_GT(ou.write("4242\nbrenvala\nelders\n"), 0);
        ASSERT_TRUE(ou.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ReadOther));
    }
    {
        EenInstansie eerste(gids.path());
        ASSERT_EQ(eerste.neem(), Uitslag::Eienaar);
        EXPECT_EQ(QFileInfo(slotPad(gids)).permissions(),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QFile slot(slotPad(gids));
        ASSERT_TRUE(slot.open(QIODevice::ReadOnly));
        EXPECT_EQ(slot.readAll(),
                  QByteArray::number(QCoreApplication::applicationPid()) + "\nbrenvala\n"
                      + QSysInfo::machineHostName().toUtf8() + '\n');
    }
    EXPECT_TRUE(QFile::exists(slotPad(gids)));
    EenInstansie weer(gids.path());
    EXPECT_EQ(weer.neem(), Uitslag::Eienaar);
}

// Only a copy that answers on the socket means another copy runs: a lock that cannot be
// written, or that a copy holds without answering, leaves this one to run in memory,
// where it answers the starts after it.
TEST(EenInstansie, ALockThatCannotBeWrittenIsToldApartFromARunningCopy)
{
    const struct {
        const char *naam;
        bool skryfbaar; // the lock can be opened for writing
        bool beset; // someone else holds it
        bool antwoord; // a running copy listens on the socket
        Uitslag verwag;
    } gevalle[] = {
        {"held by a copy that answers", true, true, true, Uitslag::Oorgegee},
        {"held by a copy that does not answer", true, true, false, Uitslag::InGeheue},
        {"cannot be written, a copy answers", false, false, true, Uitslag::Oorgegee},
        {"cannot be written, nobody answers", false, false, false, Uitslag::InGeheue},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir gids;
        std::optional<EenInstansie> loop;
        if (g.antwoord) {
            // A copy that runs in memory itself: its lock is not what makes it answer.
            loop.emplace(gids.path());
            ASSERT_TRUE(QDir(gids.path()).mkdir(QStringLiteral(".brenvala.lock")));
            ASSERT_EQ(loop->neem(), Uitslag::InGeheue);
            ASSERT_TRUE(QDir(gids.path()).rmdir(QStringLiteral(".brenvala.lock")));
            loop->begin();
        }
        if (!g.skryfbaar) {
            ASSERT_TRUE(QDir(gids.path()).mkdir(QStringLiteral(".brenvala.lock")));
        }
        std::optional<VreemdeSlot> vreemd;
        if (g.beset) {
            vreemd.emplace(slotPad(gids));
            ASSERT_TRUE(vreemd->gesluit);
        }
        if (g.antwoord) {
            EXPECT_EQ(laterBegin(gids.path()), g.verwag);
            continue;
        }
        EenInstansie hierdie(gids.path());
        EXPECT_EQ(hierdie.neem(), g.verwag);
        // The next start finds this one.
        hierdie.begin();
        QSignalSpy kortpad(&hierdie, &EenInstansie::kortpad);
        EXPECT_EQ(laterBegin(gids.path(), Kortpad::SAKREKENAAR), Uitslag::Oorgegee);
        EXPECT_EQ(kortpad.count(), 1);
    }
}

// Raw bytes on the socket: anything but one whole frame of a known request is dropped
// unanswered and changes nothing; the copy keeps serving the starts after it.
TEST(EenInstansie, AnOversizedOrMalformedMessageIsIgnored)
{
    QTemporaryDir gids;
    EenInstansie loop(gids.path());
    ASSERT_EQ(loop.neem(), Uitslag::Eienaar);
    loop.begin();
    QSignalSpy kom(&loop, &EenInstansie::kom);
    QSignalSpy kortpad(&loop, &EenInstansie::kortpad);

    const QByteArray groot(EenInstansie::MAKS_BOODSKAP + 1, 'a');
    const struct {
        const char *naam;
        QByteArray grepe;
    } gevalle[] = {
        {"unframed", QByteArrayLiteral("kom\n")},
        {"another start", QByteArrayLiteral("GET / HTTP/1.1\r\n\r\n")},
        {"a byte past the frame", EenInstansie::raam("kom") + "x"},
        {"two frames", EenInstansie::raam("kom") + EenInstansie::raam("kom")},
        {"longer than allowed", EenInstansie::raam(groot)},
        {"a length past any frame", QByteArrayLiteral("BV\xff\xff") + QByteArray(70000, 'k')},
        {"empty", EenInstansie::raam({})},
        {"unknown request", EenInstansie::raam("KOM")},
        {"unknown quick action", EenInstansie::raam("kortpad za.brenvala.kortpad.ONBEKEND")},
        {"quick action without id", EenInstansie::raam("kortpad ")},
        {"a quick action's bare name", EenInstansie::raam("kortpad skandeer")},
        {"a known id with more after it", EenInstansie::raam(("kortpad " + Kortpad::SKANDEER + " ").toUtf8())},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        QLocalSocket sok;
        sok.connectToServer(loop.sokNaam());
        ASSERT_TRUE(sok.waitForConnected(60000));
        sok.write(g.grepe);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sok.state() == QLocalSocket::UnconnectedState; }, 60000));
        EXPECT_TRUE(sok.readAll().isEmpty());
        EXPECT_EQ(kom.count(), 0);
        EXPECT_EQ(kortpad.count(), 0);
    }
    // Half a frame from a start that then goes away.
    {
        QLocalSocket sok;
        sok.connectToServer(loop.sokNaam());
        ASSERT_TRUE(sok.waitForConnected(60000));
        sok.write(EenInstansie::raam("kom").left(4));
        sok.waitForBytesWritten(60000);
        sok.disconnectFromServer();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(kom.count(), 0);

    EXPECT_EQ(laterBegin(gids.path(), Kortpad::SLUIT_AAN), Uitslag::Oorgegee);
    EXPECT_EQ(kom.count(), 1);
    ASSERT_EQ(kortpad.count(), 1);
    EXPECT_EQ(kortpad.constFirst().constFirst().toString(), Kortpad::SLUIT_AAN);
}

} // namespace
} // namespace brenvala::linux_host
