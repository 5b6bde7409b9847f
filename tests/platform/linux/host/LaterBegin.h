#pragma once

#include "platform/linux/host/EenInstansie.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace brenvala::linux_host {

// A later start on `gids`, as its own process would make it: on a thread of its own, so
// that it can wait for the answer while this thread's event loop serves the running copy.
inline EenInstansie::Uitslag laterBegin(const QString &gids, const std::optional<QString> &kortpad = std::nullopt)
{
    std::atomic<bool> klaar = false;
    EenInstansie::Uitslag uitslag = EenInstansie::Uitslag::Eienaar;
    std::thread draad([&] {
        EenInstansie later(gids);
        uitslag = later.neem(kortpad);
        klaar = true;
    });
    const bool betyds = QTest::qWaitFor([&] { return klaar.load(); }, 60000);
    draad.join();
    EXPECT_TRUE(betyds);
    return uitslag;
}

} // namespace brenvala::linux_host
