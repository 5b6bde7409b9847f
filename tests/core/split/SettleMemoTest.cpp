/*
 * Checks that the memo recomputes a settlement only when one of its inputs differs from those of
 * the last call, and that the language is one of those inputs. A counter of computations shows
 * whether a stored result was used, and a direct call to the settling function shows that the
 * result is right. A new input to settling needs its own row in the table of changes, or a stale
 * result could go unnoticed.
 */
#include "core/split/SettleMemo.h"
#include "core/geld/Taalstaat.h"
#include "core/split/Settle.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

SettleMemo::Invoer invoer()
{
    SettleMemo::Invoer i;
    i.bill.sessionId = QStringLiteral("S1");
    i.bill.hostName = QStringLiteral("Thandi");
    i.bill.items = {{QStringLiteral("Castle"), 9600, 4, false}, {QStringLiteral("Burger"), 12000, 1, false}};
    i.claims = {Claim{"S1", "Ann", {0, 1}, "a", {{0, 1}}}, Claim{"S1", "Ben", {}, "b", {}}};
    i.tipBp = 1000;
    return i;
}

TEST(SettleMemo, SettlesAgainOnlyWhenAnInputChanges)
{
    SettleMemo memo;
    const SettleMemo::Invoer basis = invoer();
    memo.settle(basis);
    memo.settle(basis);
    EXPECT_EQ(memo.berekeninge(), 1);

    const struct {
        const char *naam;
        // Lambdas without captures convert to this plain pointer; each changes a fresh copy of the
        // base input.
        void (*verander)(SettleMemo::Invoer &);
    } gevalle[] = {
        {"bill", [](SettleMemo::Invoer &i) { i.bill.items[1].cents = 12500; }},
        {"claims", [](SettleMemo::Invoer &i) { i.claims[1].itemIds = {1}; }},
        {"tip", [](SettleMemo::Invoer &i) { i.tipBp = 1500; }},
        {"rounding", [](SettleMemo::Invoer &i) { i.roundTo = RoundTo::R5; }},
        {"split unclaimed", [](SettleMemo::Invoer &i) { i.splitUnclaimed = true; }},
        {"VAT rate", [](SettleMemo::Invoer &i) { i.vatBp = 1500; }},
        {"VAT included", [](SettleMemo::Invoer &i) { i.vatInclusive = false; }},
        {"equal split", [](SettleMemo::Invoer &i) { i.gelyk = true; }},
        {"language", [](SettleMemo::Invoer &i) { i.taal = Taal::EN; }},
    };
    qint64 verwag = 1;
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        SettleMemo::Invoer i = basis;
        g.verander(i);
        const Settlement s = memo.settle(i);
        EXPECT_EQ(memo.berekeninge(), ++verwag);
        EXPECT_EQ(s,
                  Settle::settle(i.bill, i.claims, i.tipBp, i.roundTo, i.splitUnclaimed, i.vatBp, i.vatInclusive,
                                 i.gelyk, i.taal));
        // Going back to the base input costs a computation as well, because only the latest result
        // is kept. Each case therefore adds two: the first is checked at 2, the second at 4, the
        // ninth at 18.
        memo.settle(basis);
        ++verwag;
    }
}

TEST(SettleMemo, LabelsFollowTheGivenLanguageNotTheCurrentOne)
{
    SettleMemo memo;
    SettleMemo::Invoer i = invoer();
    // The current language is set against the requested one, so a label taken from the current one
    // would read "van" and fail.
    Taalstaat::instance().setHuidige(Taal::AF);
    i.taal = Taal::EN;
    EXPECT_EQ(memo.settle(i).people[0].lines[0].itemName, QStringLiteral("Castle (1 of 4)"));
    i.taal = Taal::AF;
    EXPECT_EQ(memo.settle(i).people[0].lines[0].itemName, QStringLiteral("Castle (1 van 4)"));
    i.gelyk = true;
    i.taal = Taal::EN;
    EXPECT_EQ(memo.settle(i).people[1].lines[0].itemName, QStringLiteral("Equal share"));
    // The language-free overload still follows the current language.
    Taalstaat::instance().setHuidige(Taal::EN);
    EXPECT_EQ(Settle::settle(i.bill, i.claims, 0, RoundTo::NONE, false, 0, true, true).people[0].lines[0].itemName,
              QStringLiteral("Equal share"));
    Taalstaat::instance().setHuidige(Taal::AF);
}

} // namespace
