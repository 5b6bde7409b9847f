#include "platform/linux/host/EenInstansie.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenvala::linux_host {
namespace {

TEST(EenInstansie, ASecondStartOnTheSameFolderWakesTheFirst)
{
    QTemporaryDir gids;
    EenInstansie eerste(gids.path());
    ASSERT_TRUE(eerste.neem());
    QSignalSpy kom(&eerste, &EenInstansie::kom);

    EenInstansie tweede(gids.path());
    EXPECT_FALSE(tweede.neem());
    EXPECT_TRUE(kom.count() == 1 || kom.wait(5000));
}

TEST(EenInstansie, OtherFoldersRunSideBySide)
{
    QTemporaryDir een, twee;
    EenInstansie a(een.path());
    EenInstansie b(twee.path());
    EXPECT_TRUE(a.neem());
    EXPECT_TRUE(b.neem());
}

TEST(EenInstansie, TheFolderIsFreeAgainOnceTheFirstEnds)
{
    QTemporaryDir gids;
    {
        EenInstansie eerste(gids.path());
        ASSERT_TRUE(eerste.neem());
    }
    EenInstansie weer(gids.path());
    EXPECT_TRUE(weer.neem());
}

} // namespace
} // namespace brenvala::linux_host
