#include "../QmlVas.h"

#include "ui/platform/HouSkerm.h"

#include <gtest/gtest.h>

using namespace brenvala::ui::platform;
using brenvala::test::QmlVas;

namespace {

// Writes down what the host was asked, in order.
class SkryfHouer final : public SkermHouer
{
public:
    void hou() override { log += u'h'; }
    void los() override { log += u'l'; }
    QString log;
};

class HouSkermToets : public testing::Test
{
protected:
    void SetUp() override { stelSkermHouer(houer); }
    void TearDown() override { stelSkermHouer(nullptr); }
    std::shared_ptr<SkryfHouer> houer = std::make_shared<SkryfHouer>();
};

// A screen that comes and goes the way routes do (a Loader), and one hidden under it.
const QString SKERMS =
    u"Item { width: 300; height: 300; property bool qr: false; property bool wys: true\n"
    "  Loader { active: parent.qr; sourceComponent: Item { HouSkermHelder { objectName: 'hou' } } }\n"
    "  Item { visible: parent.wys; HouSkermHelder { objectName: 'ander'; visible: false } } }"_qs;

TEST_F(HouSkermToets, HouVanIngaanTotWeggaan)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(SKERMS);
    ASSERT_TRUE(wortel);
    EXPECT_EQ(houer->log, QString());
    wortel->setProperty("qr", true);
    toets.wag();
    EXPECT_EQ(houer->log, u"h"_qs);
    EXPECT_TRUE(toets.vind(u"hou"_qs)->property("hou").toBool());
    // A second helper that shows while the first holds: the host is asked once.
    toets.vind(u"ander"_qs)->setVisible(true);
    toets.wag();
    EXPECT_EQ(houer->log, u"h"_qs);
    wortel->setProperty("wys", false);
    toets.wag();
    EXPECT_EQ(houer->log, u"h"_qs);
    // The route changes: the screen is gone, and so is the hold.
    wortel->setProperty("qr", false);
    toets.wag();
    EXPECT_EQ(houer->log, u"hl"_qs);
    wortel->setProperty("qr", true);
    toets.wag();
    wortel->setProperty("qr", false);
    toets.wag();
    EXPECT_EQ(houer->log, u"hlhl"_qs);
}

TEST_F(HouSkermToets, NuweGasheerNeemOorEnVensterToe)
{
    auto tweede = std::make_shared<SkryfHouer>();
    {
        QmlVas toets;
        QQuickItem *wortel = toets.laai(SKERMS, {{u"qr"_qs, true}});
        ASSERT_TRUE(wortel);
        EXPECT_EQ(houer->log, u"h"_qs);
        stelSkermHouer(tweede);
        EXPECT_EQ(houer->log, u"hl"_qs);
        EXPECT_EQ(tweede->log, u"h"_qs);
    }
    // Closing the window lets go as well.
    EXPECT_EQ(tweede->log, u"hl"_qs);
    EXPECT_EQ(houer->log, u"hl"_qs);
}

TEST(HouSkermSonderGasheer, HouNiksEnBreekNie)
{
    stelSkermHouer(nullptr);
    QmlVas toets;
    QQuickItem *wortel = toets.laai(SKERMS, {{u"qr"_qs, true}});
    ASSERT_TRUE(wortel);
    // A host set while the screen is up is asked at once.
    auto houer = std::make_shared<SkryfHouer>();
    stelSkermHouer(houer);
    EXPECT_EQ(houer->log, u"h"_qs);
    wortel->setProperty("qr", false);
    toets.wag();
    EXPECT_EQ(houer->log, u"hl"_qs);
    stelSkermHouer(nullptr);
}

} // namespace
