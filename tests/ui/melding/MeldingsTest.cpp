#include "ui/melding/Meldings.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using brenvala::ui::Meldings;

TEST(Meldings, ShortAndLongToastsClearAfterTheirTime)
{
    Meldings meldings(nullptr);
    meldings.toast(QStringLiteral("Gekopieer"));
    EXPECT_TRUE(meldings.sigbaar());
    EXPECT_EQ(meldings.id(), 1);
    QTest::qWait(Meldings::KORT_MS - 300);
    EXPECT_TRUE(meldings.sigbaar());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !meldings.sigbaar(); }, 3000));
    EXPECT_EQ(meldings.teks(), QStringLiteral("Gekopieer")); // kept while it fades out

    meldings.toast(QStringLiteral("Lank"), true);
    QTest::qWait(Meldings::KORT_MS + 300);
    EXPECT_TRUE(meldings.sigbaar());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !meldings.sigbaar(); }, 3000));
}

TEST(Meldings, ANewerToastReplacesAndKeepsItsOwnTime)
{
    Meldings meldings(nullptr);
    meldings.toast(QStringLiteral("een"));
    const qint64 eerste = meldings.id();
    QTest::qWait(1000);
    meldings.toast(QStringLiteral("een")); // same text: still a new toast
    EXPECT_EQ(meldings.id(), eerste + 1);
    QTest::qWait(1300); // past the first toast's time
    EXPECT_TRUE(meldings.sigbaar());
    meldings.maakSkoon(eerste); // a late clear of the older toast is skipped
    EXPECT_TRUE(meldings.sigbaar());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !meldings.sigbaar(); }, 3000));
}
