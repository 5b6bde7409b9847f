#include "ShellToets.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

using D = DialoogRy::Dialoog;

// The stacking order lives in the queue: each dialog that opens or closes moves the top
// to the latest one still open, and only its own signal fires.
TEST(DialoogRyTest, TheTopFollowsTheOrderAndEachDialogSignalsAlone)
{
    FopKlok klok;
    Foon f;
    f.maak(std::nullopt);
    f.stelNaam(QStringLiteral("Thandi"));
    const TableBill b = f.gasheer();
    f.app->gasheer().afgehandel(afhandeling(b.sessionId));
    DialoogRy &d = f.app->dialoe();
    ASSERT_EQ(d.bo(), D::Geen);

    QSignalSpy bo(&d, &DialoogRy::boChanged);
    QSignalSpy fout(&d, &DialoogRy::foutverslagChanged);
    QSignalSpy voorstel(&d, &DialoogRy::voorstelChanged);
    QSignalSpy betaal(&d, &DialoogRy::betaalChanged);
    QSignalSpy merk(&d, &DialoogRy::merkBetaalChanged);
    QSignalSpy opdatering(&d, &DialoogRy::opdateringChanged);
    const auto skoon = [&] {
        for (QSignalSpy *s : {&bo, &fout, &voorstel, &betaal, &merk, &opdatering})
            s->clear();
    };
    const auto net = [&](QSignalSpy &een) {
        for (QSignalSpy *s : {&fout, &voorstel, &betaal, &merk, &opdatering})
            EXPECT_EQ(s->size(), s == &een ? 1 : 0);
    };

    f.toestand.setFoutverslag(QStringLiteral("verslag"));
    EXPECT_EQ(d.bo(), D::Foutverslag);
    net(fout);
    skoon();
    d.stelNuweWeergawe(NuweWeergawe{60, QStringLiteral("2.15"), QStringLiteral("https://brenvala.example/aflaai")});
    EXPECT_EQ(d.bo(), D::Opdatering);
    net(opdatering);
    skoon();
    // Opened later but lower in the order: the update stays on top.
    SettledBill s = afhandeling(b.sessionId);
    s.people[1].paid = true;
    d.stelMerkBetaal(s);
    EXPECT_EQ(d.bo(), D::Opdatering);
    EXPECT_EQ(bo.size(), 0);
    net(merk);
    EXPECT_EQ(d.merkBetaalName(), QStringList{QStringLiteral("Sipho")});
    EXPECT_TRUE(d.houBoodskappe());
    skoon();
    d.opdateringLater();
    EXPECT_EQ(d.bo(), D::MerkBetaal);
    net(opdatering);
    f.app->antwoorde().merkNieNou();
    EXPECT_EQ(d.bo(), D::Foutverslag);
    EXPECT_FALSE(d.houBoodskappe());
    // The what's-new note waits for the crash report.
    f.toestand.setWatsNuut(true);
    EXPECT_FALSE(d.watsNuutOop());
    QSignalSpy watsNuut(&d, &DialoogRy::watsNuutChanged);
    d.foutverslagWeg();
    EXPECT_EQ(d.bo(), D::Geen);
    EXPECT_TRUE(d.watsNuutOop());
    EXPECT_EQ(watsNuut.size(), 1);
}

} // namespace
