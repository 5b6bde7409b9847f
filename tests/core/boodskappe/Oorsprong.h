/*
 * Fixture that swaps the global web origin for a fixed test one before each test and restores the
 * previous one afterwards, so that expected links can be built with skakel().
 */
#pragma once

#include "core/platform/WebOorsprong.h"

#include <gtest/gtest.h>

namespace brenvala::test {

// The share links of these tests point at "tafel.example".
class MetOorsprong : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vorige_ = webOorsprong().teks();
        ASSERT_TRUE(stelWebOorsprong(QStringLiteral("https://tafel.example")));
    }
    void TearDown() override { EXPECT_TRUE(stelWebOorsprong(vorige_)); }

    static QString skakel(const QString &kode) { return QStringLiteral("https://tafel.example/t#") + kode; }

private:
    QString vorige_;
};

} // namespace brenvala::test
