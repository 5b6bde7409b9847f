// The general suite's typed settings: defaults on a fresh suite, and each value stored
// under the key older versions wrote, so that existing data keeps reading.
#include "Druk.h"
#include "Suites.h"

#include "stores/instellings/AlgemeneInstellings.h"

#include <gtest/gtest.h>

#include <functional>

namespace brenvala {
namespace {

using A = AlgemeneInstellings;

// Runs against each kind of suite from alleSuites, so the defaults must not depend on where values
// are stored. An empty optional means that nothing was chosen yet, which callers can tell apart
// from a stored value; the other getters give a fixed default instead.
TEST(Instellings, AFreshSuiteGivesTheDefaults)
{
    for (const auto &[naam, maak] : test::alleSuites()) {
        SCOPED_TRACE(naam.toStdString());
        const auto suites = maak();
        const A a(suites->algemeen());
        EXPECT_EQ(a.taal(), std::nullopt);
        EXPECT_EQ(a.tema(), std::nullopt);
        EXPECT_EQ(a.modus(), std::nullopt);
        EXPECT_EQ(a.uitleg(), std::nullopt);
        EXPECT_EQ(a.btwBp(), 1500);
        EXPECT_TRUE(a.btwIngesluit());
        EXPECT_TRUE(a.lewendig());
        EXPECT_TRUE(a.opdateringKyk());
        EXPECT_EQ(a.opdateringLaas(), 0);
        EXPECT_EQ(a.knipbordKode(), std::nullopt);
        EXPECT_FALSE(a.toerGesien());
        EXPECT_EQ(a.watsNuutGesien(), std::nullopt);
        // The fallback comes from the caller and is returned only while the key is absent. A
        // stored empty link is returned as empty, as the next test shows.
        EXPECT_EQ(a.aflaaiSkakel(QStringLiteral("https://tuis.example")), QStringLiteral("https://tuis.example"));
        EXPECT_EQ(a.tipBp(), 1500);
        EXPECT_EQ(a.roundTo(), RoundTo::NONE);
        EXPECT_EQ(a.myName(), QString());
        EXPECT_EQ(a.toestelId(), std::nullopt);
    }
}

// Every setting is checked twice: by its raw key right after writing, which fixes the key's name
// and type, and through the typed getter after a restart.
TEST(Instellings, EachValueIsStoredUnderItsKey)
{
    struct Geval {
        const char *sleutel;
        std::function<bool(A &)> skryf;
        std::function<QString(const Voorkeure &)> rou; // the stored value, read by its key
        // Gets a new AlgemeneInstellings made after the restart, not the one that wrote the value.
        std::function<bool(const A &)> leesTerug;
    };
    const auto teks = [](const char *k) {
        // Captures k by value, because the returned function outlives the parameter. The same
        // holds for the three makers below.
        return [k](const Voorkeure &v) {
            // The question mark stands for a missing key, so the stored empty link of aflaaiSkakel
            // can be told from no value at all.
            return v.getString(QLatin1String(k), std::nullopt).value_or(QStringLiteral("?"));
        };
    };
    const auto getal = [](const char *k) {
        // No case stores -99, so a missing key cannot pass for the expected number.
        return [k](const Voorkeure &v) { return QString::number(v.getInt(QLatin1String(k), -99)); };
    };
    const auto lank = [](const char *k) {
        // Separate from getal because the time in opdateringLaas, 1700000000000, does not fit in
        // 32 bits.
        return [k](const Voorkeure &v) { return QString::number(v.getLong(QLatin1String(k), -99)); };
    };
    const auto waar = [](const char *k) {
        return [k](const Voorkeure &v) {
            // The default is true while each boolean case stores false, so a missing key gives 1
            // and fails against the expected 0. This matters for toerGesien, whose own default is
            // already false: its getter would look right even if nothing were stored.
            return v.getBoolean(QLatin1String(k), true) ? QStringLiteral("1") : QStringLiteral("0");
        };
    };
    // setBtw writes two keys in one call, so it appears in two rows, one for the rate and one for
    // the included mark. The RoundTo value is stored as text, R5, not as a number.
    const Geval gevalle[] = {
        {"taal", [](A &a) { return a.setTaal("en"); }, teks("taal"), [](const A &a) { return a.taal() == "en"; }},
        {"tema", [](A &a) { return a.setTema("donker"); }, teks("tema"),
         [](const A &a) { return a.tema() == "donker"; }},
        {"modus", [](A &a) { return a.setModus("TAFEL"); }, teks("modus"),
         [](const A &a) { return a.modus() == "TAFEL"; }},
        {"uitleg", [](A &a) { return a.setUitleg("GROOT"); }, teks("uitleg"),
         [](const A &a) { return a.uitleg() == "GROOT"; }},
        {"btwBp", [](A &a) { return a.setBtw(1400, false); }, getal("btwBp"),
         [](const A &a) { return a.btwBp() == 1400; }},
        {"btwIngesluit", [](A &a) { return a.setBtw(1400, false); }, waar("btwIngesluit"),
         [](const A &a) { return !a.btwIngesluit(); }},
        {"lewendig", [](A &a) { return a.setLewendig(false); }, waar("lewendig"),
         [](const A &a) { return !a.lewendig(); }},
        {"opdateringKyk", [](A &a) { return a.setOpdateringKyk(false); }, waar("opdateringKyk"),
         [](const A &a) { return !a.opdateringKyk(); }},
        {"opdateringLaas", [](A &a) { return a.setOpdateringLaas(1'700'000'000'000); }, lank("opdateringLaas"),
         [](const A &a) { return a.opdateringLaas() == 1'700'000'000'000; }},
        {"knipbordKode", [](A &a) { return a.setKnipbordKode("QZB1:x"); }, teks("knipbordKode"),
         [](const A &a) { return a.knipbordKode() == "QZB1:x"; }},
        {"toerGesien", [](A &a) { return a.setToerGesien(false); }, waar("toerGesien"),
         [](const A &a) { return !a.toerGesien(); }},
        {"watsNuutGesien", [](A &a) { return a.setWatsNuutGesien(57); }, getal("watsNuutGesien"),
         [](const A &a) { return a.watsNuutGesien() == 57; }},
        {"aflaaiSkakel", [](A &a) { return a.setAflaaiSkakel(""); }, teks("aflaaiSkakel"),
         [](const A &a) { return a.aflaaiSkakel("https://tuis.example") == QString(""); }},
        {"tipBp", [](A &a) { return a.setTipBp(2000); }, getal("tipBp"), [](const A &a) { return a.tipBp() == 2000; }},
        {"roundTo", [](A &a) { return a.setRoundTo(RoundTo::R5); }, teks("roundTo"),
         [](const A &a) { return a.roundTo() == RoundTo::R5; }},
        {"myName", [](A &a) { return a.setMyName("Sipho"); }, teks("myName"),
         [](const A &a) { return a.myName() == "Sipho"; }},
        {"toestelId", [](A &a) { return a.setToestelId("abc"); }, teks("toestelId"),
         [](const A &a) { return a.toestelId() == "abc"; }},
    };
    // Matched to the rows above by position, so a new row needs its value at the same place here.
    // The check below stops the test when the two lengths differ, before the list is indexed.
    const QStringList verwag = {"en",     "donker", "TAFEL", "GROOT", "1400", "0",  "0",     "0",  "1700000000000",
                                "QZB1:x", "0",      "57",    "",      "2000", "R5", "Sipho", "abc"};
    ASSERT_EQ(std::size(gevalle), static_cast<size_t>(verwag.size()));
    for (const auto &[naam, maak] : test::alleSuites()) {
        for (size_t i = 0; i < std::size(gevalle); ++i) {
            const Geval &g = gevalle[i];
            SCOPED_TRACE(naam.toStdString() + ": " + g.sleutel);
            // New suites for every row, so a value written by one setter cannot hide a failure in
            // another.
            const auto suites = maak();
            A a(suites->algemeen());
            ASSERT_TRUE(g.skryf(a));
            EXPECT_EQ(g.rou(suites->algemeen()), verwag[static_cast<qsizetype>(i)]);
            // The suite is asked for again after the restart and a new A is built on it, so the
            // value read below does not depend on the object that wrote it.
            suites->herbegin();
            EXPECT_TRUE(g.leesTerug(A(suites->algemeen())));
        }
    }
    // The clipboard code is forgotten again.
    test::GeheueSuites s;
    A a(s.algemeen());
    EXPECT_TRUE(a.setKnipbordKode(QStringLiteral("QZB1:x")));
    EXPECT_TRUE(a.vergeetKnipbordKode());
    // Looks at the key itself: forgetting must remove it, not store an empty text under it.
    EXPECT_FALSE(s.algemeen().contains(QStringLiteral("knipbordKode")));
}

} // namespace
} // namespace brenvala
