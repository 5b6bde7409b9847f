#include "ui/qr/QrWysModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using brenvala::ui::qr::QrWysInhoud;
using brenvala::ui::qr::QrWysModel;

namespace {

TEST(QrWysModel, PasEnAflaaiModus)
{
    struct Geval {
        qsizetype lengte;
        std::optional<bool> pas;
        bool verwag;
    };
    for (const Geval &g :
         {Geval{1800, std::nullopt, true}, Geval{1801, std::nullopt, false}, Geval{10, false, false}}) {
        QrWysModel m;
        QrWysInhoud i;
        i.kode = QString(g.lengte, u'A');
        i.pas = g.pas;
        m.stel(i);
        EXPECT_EQ(m.pas(), g.verwag) << g.lengte;
    }

    QrWysModel m;
    QrWysInhoud i;
    i.kode = u"QZ1:abc"_qs;
    i.deelTeks = u"boodskap"_qs;
    i.aflaai = u"   "_qs;
    m.stel(i);
    EXPECT_FALSE(m.toonAflaaiKnoppie());
    m.wysAflaaiQr();
    EXPECT_FALSE(m.aflaaiModus());
    i.aflaai = u"https://brenvala.example/kry"_qs;
    m.stel(i);
    EXPECT_TRUE(m.aflaaiModus());
    m.terugNaTafelQr();
    EXPECT_TRUE(m.toonAflaaiKnoppie());
    EXPECT_FALSE(m.toonKnoppie());
    QSignalSpy deel(&m, &QrWysModel::deelGevra);
    m.deel();
    EXPECT_EQ(deel.at(0).at(0).toString(), u"boodskap"_qs);
}

} // namespace
