/*
 * Checks the models behind the screens that show a QR code by reading their properties, with no
 * window. First a model is fed fixed contents through wys() to see when a code fits and when the
 * download code may take its place. Then the stores of one test phone drive the three route models
 * in turn: hosting, settling the same session, and joining another table as a guest. Models stay
 * alive while the stores and the language change under them.
 */
#include "ShellToets.h"

#include "../tip/TaalVas.h"
#include "VasteQr.h"

#include "core/boodskappe/TafelBoodskappe.h"
#include "ui/qr/QrAfgehandelModel.h"
#include "ui/qr/QrGasStuurModel.h"
#include "ui/qr/QrRekeningModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::test::TaalVas;
using brenvala::test::VasteQr;
using brenvala::ui::qr::QrWysInhoud;
using brenvala::ui::qr::QrWysModel;

namespace {

TEST(QrWysModel, PasEnAflaaiModus)
{
    struct Geval {
        qsizetype lengte;
        // With no value the model decides by length: 1800 characters fit, 1801 do not. A given
        // false wins, so even a code of 10 does not fit.
        std::optional<bool> pas;
        bool verwag;
    };
    for (const Geval &g :
         {Geval{1800, std::nullopt, true}, Geval{1801, std::nullopt, false}, Geval{10, false, false}}) {
        VasteQr m;
        QrWysInhoud i;
        i.kode = QString(g.lengte, u'A');
        i.pas = g.pas;
        m.wys(i);
        EXPECT_EQ(m.pas(), g.verwag) << g.lengte;
    }

    VasteQr m;
    QrWysInhoud i;
    i.kode = u"QZ1:abc"_qs;
    i.deelTeks = u"boodskap"_qs;
    i.aflaai = u"   "_qs;
    m.wys(i);
    EXPECT_FALSE(m.toonAflaaiKnoppie());
    // A link of blanks counts as none, so this request cannot switch the picture yet. It is
    // remembered, though: wys() with a real link below switches without a second request.
    m.wysAflaaiQr();
    EXPECT_FALSE(m.aflaaiModus());
    i.aflaai = u"https://brenvala.example/kry"_qs;
    m.wys(i);
    EXPECT_TRUE(m.aflaaiModus());
    m.terugNaTafelQr();
    EXPECT_TRUE(m.toonAflaaiKnoppie());
    EXPECT_FALSE(m.toonKnoppie());
    QSignalSpy deel(&m, &QrWysModel::deelGevra);
    m.deel();
    EXPECT_EQ(deel.at(0).at(0).toString(), u"boodskap"_qs);
}

// Each route's model makes its texts and code from what it follows: a change of the store
// or of the language shows at once, with one notice.
TEST(QrWysModel, RouteModelsFollowTheirStoresAndTheLanguage)
{
    test::Foon f;
    f.maak();
    f.stelNaam(u"Thandi"_qs);

    const TableBill b = f.gasheer();
    ui::qr::QrRekeningModel rekening(f.split, f.app->gasheer(), f.toestand);
    EXPECT_EQ(rekening.titel(), u"Wys vir die tafel"_qs);
    EXPECT_EQ(rekening.kode(), Codec::encodeBill(b));
    EXPECT_EQ(rekening.knoppie(), u"Klaar"_qs);
    QSignalSpy rekeningVeranderd(&rekening, &QrWysModel::veranderd);
    f.toestand.setAflaai(u"https://brenvala.example/kry"_qs);
    EXPECT_EQ(rekening.aflaai(), u"https://brenvala.example/kry"_qs);
    EXPECT_EQ(rekening.inhoud().deelTeks, rekeningBoodskap(b, f.toestand.aflaai(), Taal::AF));
    f.split.resetHost();
    EXPECT_TRUE(rekening.kode().isEmpty());
    // One notice for the new link and one for the ended bill make two.
    EXPECT_EQ(rekeningVeranderd.count(), 2);

    const QString id = f.history.settle(test::afhandeling(b.sessionId), Rol::GASHEER, u"Thandi"_qs, false, false);
    ui::qr::QrAfgehandelModel afgehandel(f.history, f.app->geskiedenis(), id);
    EXPECT_EQ(afgehandel.kop(), u"Laat almal weet"_qs);
    EXPECT_FALSE(afgehandel.kode().isEmpty());
    f.history.remove(id);
    EXPECT_TRUE(afgehandel.kode().isEmpty());

    f.split.joinTable(test::rekening(u"XYZ789"_qs, u"Sipho"_qs));
    ui::qr::QrGasStuurModel gas(f.split, f.app->gas(), f.lewendig.get());
    EXPECT_EQ(gas.kop(), u"Wys dit vir Sipho"_qs);
    const QString voor = gas.kode();
    f.split.saveGuestPicks({0, 2}, {});
    EXPECT_NE(gas.kode(), voor);

    QSignalSpy gasVeranderd(&gas, &QrWysModel::veranderd);
    {
        TaalVas en(Taal::EN);
        EXPECT_EQ(rekening.titel(), u"Show the table"_qs);
        EXPECT_EQ(afgehandel.titel(), u"Settled ✓"_qs);
        EXPECT_EQ(gas.kop(), u"Show it to Sipho"_qs);
        EXPECT_EQ(gas.knoppie(), u"Done"_qs);
        // The one notice comes from the switch to English. Leaving the block restores Afrikaans,
        // as the title after it shows.
        EXPECT_EQ(gasVeranderd.count(), 1);
    }
    EXPECT_EQ(gas.titel(), u"Stuur terug"_qs);
}

} // namespace
