/*
 * Checks that a wait on Slaap ends with true when its time is up and with false when it is cut
 * short. HandTyd moves time by hand, so no test really waits.
 */
#include "core/platform/Slaap.h"

#include "HandTyd.h"

#include <QCoroTask>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using brenvala::Slaap;
using brenvala::test::HandTyd;
using namespace std::chrono_literals;

namespace {

// Waits once and keeps what the wait ended with.
QCoro::Task<> wag(Slaap &slaap, std::chrono::milliseconds duur, std::optional<bool> &uit)
{
    uit = co_await slaap.wag(duur);
}

} // namespace

TEST(Slaap, WakesWhenTheTimeIsUp)
{
    HandTyd tyd;
    Slaap slaap(tyd);
    std::optional<bool> uit;
    auto taak = wag(slaap, 400ms, uit);
    // One millisecond short of the 400 must not wake it.
    tyd.verloop(399);
    EXPECT_EQ(uit, std::nullopt);
    tyd.verloop(1);
    EXPECT_EQ(uit, true);
    EXPECT_EQ(tyd.aktief(), 0);
}

TEST(Slaap, EndsAtOnceWithItsOwnerAndWithTheNextWait)
{
    HandTyd tyd;
    auto slaap = std::make_unique<Slaap>(tyd);
    std::optional<bool> eerste, tweede;
    auto a = wag(*slaap, 4000ms, eerste);
    auto b = wag(*slaap, 4000ms, tweede);
    EXPECT_EQ(eerste, false); // the second wait ended the first
    EXPECT_EQ(tweede, std::nullopt);
    // Destroying Slaap ends the wait still open; 10,000 ms later, past the 4000 of both, no timer
    // is left.
    slaap.reset();
    EXPECT_EQ(tweede, false);
    tyd.verloop(10000);
    EXPECT_EQ(tyd.aktief(), 0);
}
