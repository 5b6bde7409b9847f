/*
 * Runs the flat set and map through the same random inserts, overwrites and erases as std::set and
 * std::map, and requires equal return values, order and lookups after each round. The standard
 * containers are the reference, so a step added for one side must be made on the other as well.
 */
#include "core/split/Plat.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <vector>

using namespace brenvala;

namespace {

// In any order and with repeats, the flat forms hold what std::set and std::map hold.
TEST(Plat, SoosStelEnKaart)
{
    std::mt19937 gen(7);
    for (int ronde = 0; ronde < 50; ++ronde) {
        SCOPED_TRACE(ronde);
        std::set<int> stel;
        std::map<int, int> kaart;
        PlatStel<int> platStel;
        PlatKaart<int, int> platKaart;
        for (int i = 0; i < 40; ++i) {
            // Keys run from -5 to 24. Forty draws from thirty values make repeats certain, so the
            // refused insert is always exercised.
            const int k = int(gen() % 30) - 5;
            const int v = int(gen() % 100);
            EXPECT_EQ(platStel.insert(k), stel.insert(k).second);
            platKaart[k] = v; // the last value for a key wins
            kaart[k] = v;
        }
        for (int i = 0; i < 10; ++i) {
            const int k = int(gen() % 30) - 5;
            EXPECT_EQ(platStel.erase(k), stel.erase(k));
            EXPECT_EQ(platKaart.erase(k), kaart.erase(k));
        }
        EXPECT_EQ(std::set<int>(platStel), stel);
        EXPECT_EQ((std::map<int, int>(platKaart)), kaart);
        EXPECT_EQ(std::vector<int>(platStel.begin(), platStel.end()), std::vector<int>(stel.begin(), stel.end()));
        EXPECT_EQ(platStel, PlatStel<int>(stel));
        EXPECT_EQ(platKaart, (PlatKaart<int, int>(kaart)));
        // One key beyond each end of the drawn range is looked up too, so a miss before the first
        // and after the last element is covered.
        for (int k = -6; k <= 25; ++k) {
            EXPECT_EQ(platStel.contains(k), stel.count(k) == 1) << k;
            const auto it = platKaart.find(k);
            ASSERT_EQ(it != platKaart.end(), kaart.count(k) == 1) << k;
            if (it != platKaart.end()) {
                EXPECT_EQ(it->second, kaart.at(k));
            }
        }
    }
    // A list gives its first pair of a key, as std::map's does.
    EXPECT_EQ((PlatKaart<int, int>{{3, 1}, {1, 2}, {3, 9}}),
              (PlatKaart<int, int>(std::map<int, int>{{3, 1}, {1, 2}, {3, 9}})));
    // The repeated 5 is dropped and the rest sorted, giving 1, 3, 5.
    EXPECT_EQ((PlatStel<int>{5, 1, 5, 3}), (PlatStel<int>(std::set<int>{1, 3, 5})));
}

} // namespace
