#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// Every entry of the test helper's environment reaches each discovered case: its own
// two and the ones this test's target adds.
TEST(Omgewing, EveryEntryReachesTheCase)
{
    struct Geval {
        const char *naam;
        QByteArray waarde; // empty: only present
    };
    const Geval gevalle[] = {
        {"BRENVALA_SHARED", {}},
        {"QT_QPA_PLATFORM", "offscreen"},
        {"BRENVALA_TOETS_EEN", "een"},
        {"BRENVALA_TOETS_TWEE", "twee met spasies"},
    };
    bool enige = false;
    for (const Geval &g : gevalle)
        enige = enige || qEnvironmentVariableIsSet(g.naam);
    if (!enige)
        GTEST_SKIP() << "run outside ctest";
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(qEnvironmentVariableIsSet(g.naam));
        if (!g.waarde.isEmpty()) {
            EXPECT_EQ(qgetenv(g.naam), g.waarde);
        }
    }
}

} // namespace
