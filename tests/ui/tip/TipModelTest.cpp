/*
 * Drives TipModel through its public calls and checks the result, the signals and what lands in
 * the store. Time moves only when a test advances the hand clock, so the delayed write of the tip
 * can be checked to the millisecond. The fixture holds the store, device and settings that the
 * models share, which lets a test build a second model and see what the first one stored. Undo
 * offers arrive through the shared LocalOngedaan instance and are kept by the fixture, so a test
 * can run one later, even after its model is gone.
 */
#include "ui/tip/TipModel.h"

#include "HandTyd.h"
#include "OpnameToestel.h"
#include "TaalVas.h"

#include "core/platform/GeheueVoorkeure.h"
#include "shell/AppToestand.h"
#include "shell/TafelStatus.h"
#include "shell/WortelInstellings.h"
#include "ui/kit/Ongedaan.h"
#include "ui/tip/TipTeks.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace brenvala;
using namespace brenvala::ui::tip;
using brenvala::test::HandTyd;
using brenvala::test::OpnameToestel;
using brenvala::test::TaalVas;

namespace {

class TipModelTest : public ::testing::Test
{
protected:
    // Builds a model on the fixture's services and records the undo offers made while it lives.
    // The model is the context of the connection, so the link to the shared LocalOngedaan ends
    // with the model and does not reach into a later test.
    std::unique_ptr<TipModel> maak(const TipBegin &begin = {})
    {
        auto model = std::make_unique<TipModel>(toestel, AlgemeneInstellings(voorkeure), instellings, tafel, tyd,
                                                begin);
        QObject::connect(ui::kit::LocalOngedaan::instance(), &ui::kit::LocalOngedaan::aangebied, model.get(),
                         [this](ui::kit::Ongedaan *ongedaan) {
                             aanbodTeks = ongedaan->teks();
                             aanbod = ongedaan->actie();
                             ++aanbiedings;
                         });
        return model;
    }

    // Tells a tip that was never written, or was removed, from a stored one by giving nullopt when
    // the key is absent.
    std::optional<qint32> gestoordeTip() const
    {
        if (!voorkeure.contains(QStringLiteral("tipBp")))
            return std::nullopt;
        return voorkeure.getInt(QStringLiteral("tipBp"), -1);
    }

    // The order of these members matters: toestel refers to voorkeure, and instellings is built
    // from toestel and toestand, so each has to be declared after what it uses.
    HandTyd tyd;
    GeheueVoorkeure voorkeure;
    OpnameToestel toestel{voorkeure};
    AppToestand toestand;
    WortelInstellings instellings{toestel, toestand};
    TafelStatusHouer tafel;
    QString aanbodTeks;
    std::function<void()> aanbod;
    int aanbiedings = 0;
};

} // namespace

TEST_F(TipModelTest, FreshInstallStartsEmptyAndStoresTheTipAfter400ms)
{
    auto model = maak();
    EXPECT_EQ(model->rekening(), QString());
    EXPECT_EQ(model->mense(), 1);
    EXPECT_EQ(model->tip(), 1500);
    EXPECT_EQ(model->rond(), RoundTo::NONE);
    EXPECT_FALSE(model->kanDeel());
    // The default tip is written too, without a choice by the user, but not a millisecond before
    // the wait is over.
    tyd.verloop(TipModel::TIP_WAG_MS - 1);
    EXPECT_EQ(gestoordeTip(), std::nullopt);
    tyd.verloop(1);
    EXPECT_EQ(gestoordeTip(), 1500);
}

TEST_F(TipModelTest, OnlyTheTipThatStood400msIsStored)
{
    auto model = maak();
    model->kiesVooraf(1000);
    tyd.verloop(200);
    model->kiesVooraf(2000);
    // The second choice starts the wait afresh: this is 599 ms after the first tap but only 399 ms
    // after the second, so nothing may be stored yet.
    tyd.verloop(TipModel::TIP_WAG_MS - 1); // well past 400 ms after the first tap
    EXPECT_EQ(gestoordeTip(), std::nullopt);
    tyd.verloop(1);
    EXPECT_EQ(gestoordeTip(), 2000); // the first write is already the last tip
    // With the key removed, a repeated write would show up as the key coming back.
    EXPECT_TRUE(voorkeure.edit().remove(QStringLiteral("tipBp")).apply());
    tyd.verloop(10LL * TipModel::TIP_WAG_MS);
    EXPECT_EQ(gestoordeTip(), std::nullopt); // written once, not again
}

TEST_F(TipModelTest, LeavingBeforeTheWaitEndsKeepsThePreviousTip)
{
    EXPECT_TRUE(voorkeure.edit().putInt(QStringLiteral("tipBp"), 1800).apply());
    auto model = maak();
    EXPECT_EQ(model->tip(), 1800);
    model->kiesVooraf(1000);
    tyd.verloop(100);
    // Destroying the model drops the pending write, so the 1000 never replaces the stored 1800.
    model.reset();
    tyd.verloop(10LL * TipModel::TIP_WAG_MS);
    EXPECT_EQ(gestoordeTip(), 1800);
}

TEST_F(TipModelTest, StoredValuesAreUsedAsTheyAre)
{
    // 5000 is above the slider's highest tip and R7 is no known rounding. The tip is used as
    // stored, while the rounding falls back to NONE and its stored text stays until a rounding is
    // chosen.
    EXPECT_TRUE(voorkeure.edit()
                    .putInt(QStringLiteral("tipBp"), 5000)
                    .putString(QStringLiteral("roundTo"), QStringLiteral("R7"))
                    .apply());
    auto model = maak({QStringLiteral("100"), 1, std::nullopt});
    EXPECT_EQ(model->tip(), 5000);
    // The bill text "100" is R 100, or 10000 cents, and 50 % of that is 5000 cents.
    EXPECT_EQ(model->uitslag().tipCents, 5000);
    EXPECT_EQ(model->uitslag().effectiveBasisPoints, 5000);
    EXPECT_EQ(model->rond(), RoundTo::NONE);
    EXPECT_EQ(voorkeure.getString(QStringLiteral("roundTo"), {}), QStringLiteral("R7"));

    model->kiesRond(RoundTo::R5);
    EXPECT_EQ(voorkeure.getString(QStringLiteral("roundTo"), {}), QStringLiteral("R5"));
    // A stored rounding is read back; a given one wins over it.
    EXPECT_EQ(maak()->rond(), RoundTo::R5);
    EXPECT_EQ(maak({{}, 1, RoundTo::R10})->rond(), RoundTo::R10);
}

TEST_F(TipModelTest, ChoosingTheSameRoundingWritesAgain)
{
    auto model = maak();
    QSignalSpy rond(model.get(), &TipModel::rondChanged);
    // Index 0 is NONE, which already applies: the choice is still written to the store, but no
    // change is signalled.
    model->kiesRond(0);
    EXPECT_EQ(voorkeure.getString(QStringLiteral("roundTo"), {}), QStringLiteral("NONE"));
    EXPECT_EQ(rond.count(), 0);
    model->kiesRond(3);
    EXPECT_EQ(model->rond(), RoundTo::R10);
    EXPECT_EQ(rond.count(), 1);
    model->kiesRond(7); // no such entry
    EXPECT_EQ(model->rond(), RoundTo::R10);
}

TEST_F(TipModelTest, ResultFollowsEveryInput)
{
    auto model = maak();
    QSignalSpy uitslag(model.get(), &TipModel::uitslagChanged);
    model->setRekening(QStringLiteral("350"));
    model->kiesVooraf(1500);
    model->stelMense(3);
    model->kiesRond(RoundTo::R5);
    const TipResult &r = model->uitslag();
    // The VAT inside 35000 is 35000 × 15 / 115, about 4565. With the tip of 5250 the total is
    // 40250; a third of it goes up to 13500, so the total becomes 40500 and the tip 5500.
    EXPECT_EQ(r.billCents, 35000);
    EXPECT_EQ(r.vatCents, 4565);
    EXPECT_EQ(r.tipCents, 5500);
    EXPECT_EQ(r.totalCents, 40500);
    EXPECT_EQ(r.perPersonCents, 13500);
    EXPECT_TRUE(r.wasRounded);
    EXPECT_TRUE(model->kanDeel());
    // Bill, people and rounding each signal once. Choosing 1500 does not, since that is the
    // starting tip.
    EXPECT_EQ(uitslag.count(), 3); // the same tip changes nothing

    // The model follows the settings without a call of its own. Added VAT makes 35000 into 40250;
    // with 15 % tip that is 46287,5, and a third, about 15429, goes up to 15500.
    instellings.stelBtw({1500, false});
    EXPECT_EQ(model->uitslag().grossCents, 40250);
    EXPECT_EQ(model->uitslag().perPersonCents, 15500);
    instellings.stelBtw({0, false});
    EXPECT_EQ(model->uitslag().vatCents, 0);

    model->setRekening(QStringLiteral("0,00"));
    EXPECT_FALSE(model->kanDeel());
}

TEST_F(TipModelTest, SliderPresetsAndStepperTickAndLimit)
{
    auto model = maak();
    QSignalSpy haptiek(model.get(), &TipModel::haptiek);
    model->kiesVooraf(1500); // already the tip: still a tick
    EXPECT_EQ(haptiek.count(), 1);
    // A slider position counts steps of 50 and is rounded to the nearest one: 24.4 becomes 24, a
    // tip of 1200, and 24.5 becomes 25, a tip of 1250.
    model->skuif(24.4);
    EXPECT_EQ(model->tip(), 1200);
    model->skuif(24.5);
    EXPECT_EQ(model->tip(), 1250);
    EXPECT_EQ(haptiek.count(), 3);
    // A drag ticks only when it reaches another step, unlike a preset, which ticks even when it is
    // already the tip.
    model->skuif(24.6); // still 1250: no tick
    EXPECT_EQ(haptiek.count(), 3);
    model->skuif(0);
    EXPECT_EQ(model->tip(), 0);
    model->skuif(60);
    EXPECT_EQ(model->tip(), 3000);

    haptiek.clear();
    // The count is already 1, so this changes nothing and still ticks; both calls here are counted
    // below.
    model->stelMense(0);
    EXPECT_EQ(model->mense(), 1);
    model->stelMense(100);
    EXPECT_EQ(model->mense(), 99);
    EXPECT_EQ(haptiek.count(), 2);
    EXPECT_EQ(haptiek.at(0).at(0).value<TipModel::Haptiek>(), TipModel::Haptiek::Keuse);

    // The compact and calculator layouts' actions limit without a tick.
    haptiek.clear();
    model->setTipBeperk(3050);
    EXPECT_EQ(model->tip(), 3000);
    model->setTipBeperk(-50);
    EXPECT_EQ(model->tip(), 0);
    model->setMenseBeperk(0);
    EXPECT_EQ(model->mense(), 1);
    model->setMenseBeperk(100);
    EXPECT_EQ(model->mense(), 99);
    EXPECT_EQ(haptiek.count(), 0);
}

TEST_F(TipModelTest, StepsEitherWayAreOfferedOnlyInsideTheBounds)
{
    auto model = maak();
    struct Geval {
        int tip;
        bool minder, meer;
        int naMinder, naMeer;
    };
    // A stored tip off the step's grid steps to the bound, never past it.
    for (const Geval &g : {Geval{0, false, true, 0, 50}, Geval{25, true, true, 0, 75}, Geval{50, true, true, 0, 100},
                           Geval{2975, true, true, 2925, 3000}, Geval{3000, true, false, 2950, 3000}}) {
        model->setTip(g.tip);
        EXPECT_EQ(model->kanMinderTip(), g.minder) << g.tip;
        EXPECT_EQ(model->kanMeerTip(), g.meer) << g.tip;
        model->minderTip();
        EXPECT_EQ(model->tip(), g.naMinder) << g.tip;
        // Put back first, because minderTip has just moved the tip and meerTip has to start from
        // the same value.
        model->setTip(g.tip);
        model->meerTip();
        EXPECT_EQ(model->tip(), g.naMeer) << g.tip;
    }
    struct Mense {
        int n;
        bool minder, meer;
    };
    for (const Mense &m : {Mense{1, false, true}, Mense{98, true, true}, Mense{99, true, false}}) {
        model->stelMense(m.n);
        EXPECT_EQ(model->kanMinderMense(), m.minder) << m.n;
        EXPECT_EQ(model->kanMeerMense(), m.meer) << m.n;
    }
    // The slider's last position is the highest tip.
    EXPECT_EQ(TipModel::tipVanSkuif(TipModel::skuifMaks()), TipModel::TIP_MAKS);
}

TEST_F(TipModelTest, PeopleBelowOneFromTheCallerStayButCountAsOne)
{
    // The caller's 0 is kept as the shown count, while the calculation uses at least one person,
    // so the share equals the whole total.
    auto model = maak({QStringLiteral("100"), 0, std::nullopt});
    EXPECT_EQ(model->mense(), 0);
    EXPECT_EQ(model->uitslag().people, 1);
    EXPECT_EQ(model->uitslag().perPersonCents, model->uitslag().totalCents);
}

TEST_F(TipModelTest, StartOverOffersUndoOnlyWhenSomethingWasLost)
{
    auto model = maak();
    QSignalSpy fokus(model.get(), &TipModel::maakFokusSkoon);
    QSignalSpy haptiek(model.get(), &TipModel::haptiek);
    // Nothing has been entered, so there is nothing to offer back, yet the focus is cleared and
    // the long-press tick is given.
    model->beginOor();
    EXPECT_EQ(aanbiedings, 0);
    EXPECT_EQ(fokus.count(), 1);
    ASSERT_EQ(haptiek.count(), 1);
    EXPECT_EQ(haptiek.at(0).at(0).value<TipModel::Haptiek>(), TipModel::Haptiek::LangDruk);

    model->setRekening(QStringLiteral("250"));
    model->stelMense(4);
    model->kiesVooraf(1800);
    model->kiesRond(RoundTo::R1);
    model->beginOor();
    EXPECT_EQ(model->rekening(), QString());
    EXPECT_EQ(model->mense(), 1);
    ASSERT_EQ(aanbiedings, 1);
    EXPECT_EQ(aanbodTeks, QStringLiteral("Begin oor"));

    model->setRekening(QStringLiteral("9")); // typed since: overwritten by the undo
    // Runs the kept action as a tap on undo would. It restores bill, people, tip and rounding
    // together, replacing the 9.
    aanbod();
    EXPECT_EQ(model->rekening(), QStringLiteral("250"));
    EXPECT_EQ(model->mense(), 4);
    EXPECT_EQ(model->tip(), 1800);
    EXPECT_EQ(model->rond(), RoundTo::R1);

    // Only more than one person also counts; the offer follows the language.
    TaalVas en(Taal::EN);
    // The undo brought back four people, so even with an empty bill there is something to lose and
    // a second offer follows.
    model->setRekening(QString());
    model->beginOor();
    EXPECT_EQ(aanbiedings, 2);
    EXPECT_EQ(aanbodTeks, QStringLiteral("Started over"));

    // An undo that outlives the screen does nothing.
    model.reset();
    // This is the second offer's action, still held by the fixture although its model is
    // destroyed; it must return without touching that model.
    aanbod();
}

TEST_F(TipModelTest, ModeChoiceTicksClearsFocusThenReports)
{
    auto model = maak();
    QStringList volgorde;
    QObject::connect(model.get(), &TipModel::haptiek, [&] { volgorde << "tik"; });
    QObject::connect(model.get(), &TipModel::maakFokusSkoon, [&] { volgorde << "fokus"; });
    QObject::connect(model.get(), &TipModel::modusGekies, [&](int m) { volgorde << QString::number(m); });
    model->kiesModus(1);
    // The report comes last, so whoever acts on it finds the focus already cleared.
    EXPECT_EQ(volgorde, (QStringList{"tik", "fokus", "1"}));
}

TEST_F(TipModelTest, ShareHandsTheCurrentResultToTheDevice)
{
    TaalVas en(Taal::EN);
    auto model = maak();
    model->setRekening(QStringLiteral("1000"));
    model->stelMense(4);
    model->deel();
    ASSERT_EQ(toestel.gedeel.size(), 2);
    EXPECT_EQ(toestel.gedeel[0], deelTeks(model->uitslag()));
    // R 1000 with the default 15 % tip is R 1150, and a quarter of that is R 287,50.
    EXPECT_TRUE(toestel.gedeel[0].contains(QStringLiteral("Each of us 4 pays: R 287,50")));
    EXPECT_EQ(toestel.gedeel[1], QStringLiteral("Share via"));
}
