#include "AnimasieKlok.h"
#include "QmlVas.h"

#include <gtest/gtest.h>

using brenvala::test::AnimasieKlok;
using brenvala::test::QmlVas;

// The screen tests' clock: a Behavior's animation and a QML Timer move only as the test
// moves the clock, a Timer on its own (which Qt would time on a wall-clock timer of its
// own) as much as one beside an animation, and the clock's timer source with them.
TEST(AnimasieKlok, AnimationsAndTimersMoveOnlyWithTheClock)
{
    QmlVas toets({100, 100});
    QQuickItem *w = toets.laai(
        QStringLiteral("Item { property real b: 0; Behavior on b { NumberAnimation { duration: 200 } }\n"
                       "  property int keer: 0; Timer { id: t; interval: 300; onTriggered: parent.keer++ }\n"
                       "  function begin() { b = 1; t.start() }\n"
                       "  function netTyd() { t.start() } }"));
    ASSERT_TRUE(w);
    const auto b = [w] { return w->property("b").toReal(); };
    const auto keer = [w] { return w->property("keer").toInt(); };

    QMetaObject::invokeMethod(w, "begin");
    toets.wag();
    EXPECT_EQ(b(), 0);
    toets.wag(100);
    EXPECT_NEAR(b(), 0.5, 0.01);
    toets.wag(100);
    EXPECT_EQ(b(), 1);
    toets.wag(99);
    EXPECT_EQ(keer(), 0);
    toets.wag(1);
    EXPECT_EQ(keer(), 1);

    // Alone, Qt counts its time from the first frame after the start.
    QMetaObject::invokeMethod(w, "netTyd");
    toets.wag(290);
    EXPECT_EQ(keer(), 1);
    toets.wag(10 + AnimasieKlok::RAAM_MS);
    EXPECT_EQ(keer(), 2);

    int gelui = 0;
    auto wekker = AnimasieKlok::instance().tyd().wekker([&gelui] { ++gelui; });
    wekker->begin(50);
    toets.wag(49);
    EXPECT_EQ(gelui, 0);
    toets.wag(1);
    EXPECT_EQ(gelui, 1);
}
