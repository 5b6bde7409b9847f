/*
 * Checks the device that does nothing: its calls can be made with no effect on the store, and its
 * getters give fixed values. It works on a store handed to it, while verstekToestel() gives one
 * shared object whose store is kept in memory.
 */
#include "core/platform/NulToestel.h"
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/Strokie.h"

#include <gtest/gtest.h>

namespace brenvala::test {
namespace {

TEST(NulToestel, DoenNiksEnGeeVasteWaardes)
{
    GeheueVoorkeure voorkeure;
    NulToestel nul(voorkeure);
    Toestel &toestel = nul;
    EXPECT_EQ(toestel.weergawe(), QStringLiteral("0"));
    EXPECT_EQ(toestel.weergaweKode(), 0);
    EXPECT_TRUE(toestel.beskrywing().isEmpty());
    EXPECT_EQ(&toestel.voorkeure(), &voorkeure);
    toestel.toast(QStringLiteral("kort"));
    toestel.toast(QStringLiteral("lank"), true);
    toestel.deelTeks(QStringLiteral("t"), QStringLiteral("titel"));
    toestel.deelLeer(QStringLiteral("brenvala-history.csv"), QStringLiteral("text/csv"), "a,b\r\n",
                     QStringLiteral("titel"));
    toestel.deelStrokie(Strokie{}, std::nullopt, QStringLiteral("titel"));
    toestel.kopieer(QStringLiteral("kode"), QStringLiteral("QZ1:abc"));
    toestel.epos(QStringLiteral("a@b.example"), QStringLiteral("o"), QStringLiteral("t"));
    EXPECT_EQ(toestel.leesKnipbord(), std::nullopt);
    EXPECT_FALSE(toestel.maakSkakelOop(QStringLiteral("https://brenvala.example/")));
    // None of the calls above, sharing, copying or mail, leaves an entry in the store.
    EXPECT_TRUE(voorkeure.sleutels().isEmpty());
}

TEST(NulToestel, VerstekLeefSolankDieProsesMetGeheueVoorkeure)
{
    Toestel &verstek = verstekToestel();
    // Both calls hand back the same object, so an entry written through one is read through the
    // next. It stays there after this test, where later ones in the process can see it.
    EXPECT_EQ(&verstek, &verstekToestel());
    EXPECT_EQ(verstek.weergaweKode(), 0);
    EXPECT_TRUE(verstek.voorkeure().edit().putString(QStringLiteral("taal"), QStringLiteral("en")).apply());
    EXPECT_EQ(verstekToestel().voorkeure().getString(QStringLiteral("taal"), std::nullopt), QStringLiteral("en"));
    EXPECT_NE(dynamic_cast<GeheueVoorkeure *>(&verstek.voorkeure()), nullptr);
}

} // namespace
} // namespace brenvala::test
