/*
 * Drives Meldings with clocks moved by hand, so a toast's expiry is checked to the millisecond
 * without real waiting. The expiry tests stop one millisecond short of the limit, then step over
 * it. An aktief count of zero shows that no timer is left on that clock.
 */
#include "ui/melding/Meldings.h"

#include "HandTyd.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using brenvala::test::HandTyd;
using brenvala::ui::melding::Meldings;

TEST(Meldings, ShortAndLongToastsClearAfterTheirTime)
{
    // Declared before meldings, so the clock is destroyed after the object that uses it.
    HandTyd tyd;
    Meldings meldings(nullptr, tyd);
    QSignalSpy verander(&meldings, &Meldings::meldingChanged);
    meldings.toast(QStringLiteral("Gekopieer"));
    EXPECT_TRUE(meldings.sigbaar());
    EXPECT_EQ(meldings.id(), 1);
    tyd.verloop(Meldings::KORT_MS - 1);
    EXPECT_TRUE(meldings.sigbaar());
    tyd.verloop(1);
    EXPECT_FALSE(meldings.sigbaar());
    EXPECT_EQ(meldings.teks(), QStringLiteral("Gekopieer")); // kept while it fades out
    // One signal for the offer and one for the expiry.
    EXPECT_EQ(verander.count(), 2);

    meldings.toast(QStringLiteral("Lank"), true);
    tyd.verloop(Meldings::LANK_MS - 1);
    EXPECT_TRUE(meldings.sigbaar());
    tyd.verloop(1);
    EXPECT_FALSE(meldings.sigbaar());
    EXPECT_EQ(tyd.aktief(), 0);
}

TEST(Meldings, ANewerToastReplacesAndKeepsItsOwnTime)
{
    HandTyd tyd;
    Meldings meldings(nullptr, tyd);
    meldings.toast(QStringLiteral("een"));
    const qint64 eerste = meldings.id();
    tyd.verloop(1000);
    meldings.toast(QStringLiteral("een")); // same text: still a new toast
    EXPECT_EQ(meldings.id(), eerste + 1);
    // By now 1000 + KORT_MS - 1 ms have passed since the first toast, so its timer, if still
    // running, would have hidden the second.
    tyd.verloop(Meldings::KORT_MS - 1); // past the first toast's time
    EXPECT_TRUE(meldings.sigbaar());
    meldings.maakSkoon(eerste); // a late clear of the older toast is skipped
    EXPECT_TRUE(meldings.sigbaar());
    tyd.verloop(1);
    EXPECT_FALSE(meldings.sigbaar());
}

TEST(Meldings, AToastOnOfferTakesItsFullTimeOnTheNewClock)
{
    HandTyd oud, nuut;
    Meldings meldings(nullptr, oud);
    meldings.toast(QStringLiteral("een"));
    oud.verloop(1000);
    meldings.setTyd(nuut);
    EXPECT_EQ(oud.aktief(), 0);
    oud.verloop(Meldings::KORT_MS);
    EXPECT_TRUE(meldings.sigbaar());
    // The 1000 ms spent on the old clock do not count here.
    nuut.verloop(Meldings::KORT_MS - 1);
    EXPECT_TRUE(meldings.sigbaar());
    nuut.verloop(1);
    EXPECT_FALSE(meldings.sigbaar());
}

TEST(Meldings, ClearingByHandStopsTheTimer)
{
    HandTyd tyd;
    Meldings meldings(nullptr, tyd);
    meldings.toast(QStringLiteral("een"));
    meldings.maakSkoon(meldings.id());
    EXPECT_FALSE(meldings.sigbaar());
    EXPECT_EQ(tyd.aktief(), 0);
    // Attached after the clear, so only a leftover timer could raise the count.
    QSignalSpy verander(&meldings, &Meldings::meldingChanged);
    tyd.verloop(Meldings::LANK_MS);
    EXPECT_EQ(verander.count(), 0);
}
