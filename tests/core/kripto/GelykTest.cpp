/*
 * Checks gelyk, an equality test on two byte arrays, with empty pairs, equal pairs, pairs of
 * different length and pairs that differ in a single byte.
 */
#include "core/kripto/Gelyk.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

TEST(Gelyk, Gevalle)
{
    struct Geval {
        const char *naam;
        QByteArray a;
        QByteArray b;
        bool gelyk;
    };
    const Geval gevalle[] = {
        {"albei leeg", {}, {}, true},
        {"dieselfde", "sleutel", "sleutel", true},
        {"ander lengte", "sleutel", "sleute", false},
        {"leeg teen een", {}, QByteArray(1, '\0'), false},
        {"laaste greep", "sleutel", "sleuteM", false},
        {"eerste greep", "sleutel", "Sleutel", false},
        {"hoe bis", QByteArray(1, '\x80'), QByteArray(1, '\0'), false},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(gelyk(g.a, g.b), g.gelyk);
        // The answer must not depend on the argument order, so the shorter array is tried on both
        // sides.
        EXPECT_EQ(gelyk(g.b, g.a), g.gelyk);
    }
}

} // namespace
