/*
 * Checks how a Profiel turns its fields into the payment lines a guest reads, and how such lines
 * are read back. betaalReels writes them in the active language, selfdeBetaal compares two sets
 * regardless of the language of their labels, and skakelUit takes a link out of them. Much of it
 * is tables of cases, and the comparison is fed with lines that betaalReels itself produced. The
 * two validators are tried at the exact edges of their length and character rules.
 */
#include "stores/Profiel.h"
#include "Druk.h"

#include "TaalSkakel.h"

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::test::TaalSkakel;

namespace {

struct ReelsGeval {
    const char *naam;
    Profiel profiel;
    QStringList af;
    QStringList en;
};

// Builds a profile by letting the caller change a default one, so each case names just the fields
// it depends on. deelBank is true by default, which is why it is set only where it must be off.
Profiel profiel(const std::function<void(Profiel &)> &f)
{
    Profiel p;
    f(p);
    return p;
}

const QString MID = QStringLiteral(" \u00B7 ");

} // namespace

TEST(ProfielTest, BetaalReelsInBothLanguages)
{
    // The order of the lines is fixed: payee, account, reference, PayShap, cell, link. A line
    // whose field is empty drops out, and the reference goes with the account line: the case with
    // PayShap and no account has none.
    const ReelsGeval gevalle[] = {
        {"deelBank off gives nothing",
         profiel([](Profiel &p) {
             p.naam = "Ann";
             p.rekeningnommer = "123";
             p.selfoon = "082";
             p.payshap = "ann@bank";
             p.betaalskakel = "https://pay.me/ann";
             p.deelBank = false;
         }),
         {},
         {}},
        {"name, bank and branch alone give nothing",
         profiel([](Profiel &p) {
             // None of these gives a guest a way to pay, so even the payee line is left out.
             p.naam = "Ann";
             p.bank = "FNB";
             p.takkode = "250655";
         }),
         {},
         {}},
        {"PayShap and a first name",
         profiel([](Profiel &p) {
             p.naam = "Ann";
             p.payshap = "ann@fnb";
         }),
         {"Betaal aan Ann", "PayShap: ann@fnb"},
         {"Pay Ann", "PayShap: ann@fnb"}},
        {"account holder wins over the full name",
         profiel([](Profiel &p) {
             p.naam = "Ann";
             p.van = "Botha";
             p.rekeninghouer = "A Botha Trust";
             p.bank = "ABSA";
             p.rekeningnommer = "4055";
             p.takkode = "632005";
         }),
         {"Betaal aan A Botha Trust", "ABSA" + MID + "Rek 4055" + MID + "Tak 632005", "Verwysing: jou naam + K7"},
         {"Pay A Botha Trust", "ABSA" + MID + "Acc 4055" + MID + "Branch 632005", "Reference: your name + K7"}},
        {"no holder and no name; bank Ander and no branch",
         profiel([](Profiel &p) {
             // Ander is not in BANKE() and is not printed as a bank name, so the account line is
             // just Rek 99.
             p.bank = "Ander";
             p.rekeningnommer = "99";
         }),
         {"Betaal die gasheer", "Rek 99", "Verwysing: jou naam + K7"},
         {"Pay the host", "Acc 99", "Reference: your name + K7"}},
        {"blank bank name and every line",
         profiel([](Profiel &p) {
             // A blank first name and a blank bank count as missing: the payee becomes Botha
             // without a leading space, and the account line has no empty part before the dot.
             p.naam = " ";
             p.van = "Botha";
             p.bank = "  ";
             p.rekeningnommer = "1";
             p.takkode = "2";
             p.payshap = "abc";
             p.selfoon = "082 555";
             p.betaalskakel = "https://x.co/p";
         }),
         {"Betaal aan Botha", "Rek 1" + MID + "Tak 2", "Verwysing: jou naam + K7", "PayShap: abc",
          "Selfoon (PayShap/e-Wallet): 082 555", "Betaal aanlyn: https://x.co/p"},
         {"Pay Botha", "Acc 1" + MID + "Branch 2", "Reference: your name + K7", "PayShap: abc",
          "Cell (PayShap/e-Wallet): 082 555", "Pay online: https://x.co/p"}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        {
            TaalSkakel t(Taal::AF);
            EXPECT_EQ(g.profiel.betaalReels("K7"), g.af);
        }
        {
            TaalSkakel t(Taal::EN);
            EXPECT_EQ(g.profiel.betaalReels("K7"), g.en);
        }
    }
}

// The same details with their labels in the other language are the same details; any
// value that changes makes them differ, as does a line of no known shape that changes.
TEST(ProfielTest, SamePaymentDetailsInEitherLanguage)
{
    // This profile yields all six lines: 0 payee, 1 bank with account and branch, 2 reference, 3
    // PayShap, 4 cell, 5 link. The cases below rely on these positions.
    const Profiel ann = profiel([](Profiel &p) {
        p.naam = "Ann";
        p.bank = "Capitec";
        p.rekeningnommer = "1234567890";
        p.takkode = "470010";
        p.payshap = "ann@capitec";
        p.selfoon = "082 123 4567";
        p.betaalskakel = "https://pay.co/ann";
    });
    const Profiel sonderBank = profiel([](Profiel &p) {
        p.bank = "Ander";
        p.rekeningnommer = "99";
    });
    auto reels = [](const Profiel &p, Taal t, const QString &verwysing = "K7") {
        TaalSkakel taal(t);
        return p.betaalReels(verwysing);
    };
    auto met = [&ann](const std::function<void(Profiel &)> &f) {
        Profiel p = ann;
        f(p);
        return p;
    };
    const QStringList af = reels(ann, Taal::AF);
    struct Geval {
        const char *naam;
        QStringList ander;
        bool selfde;
    };
    // Most cases compare with English lines, so a difference has to be found behind the translated
    // labels and not because the languages differ. The account and cell cases change one final
    // digit.
    const Geval gevalle[] = {
        {"the English lines", reels(ann, Taal::EN), true},
        {"the same lines", af, true},
        {"another payee", reels(met([](Profiel &p) { p.rekeninghouer = "Ben"; }), Taal::EN), false},
        {"another bank", reels(met([](Profiel &p) { p.bank = "FNB"; }), Taal::EN), false},
        {"another account", reels(met([](Profiel &p) { p.rekeningnommer = "1234567891"; }), Taal::EN), false},
        {"another branch", reels(met([](Profiel &p) { p.takkode = "250655"; }), Taal::EN), false},
        {"no branch", reels(met([](Profiel &p) { p.takkode.clear(); }), Taal::EN), false},
        {"another reference", reels(ann, Taal::EN, "K8"), false},
        {"another PayShap", reels(met([](Profiel &p) { p.payshap = "ann@fnb"; }), Taal::EN), false},
        {"another cell number", reels(met([](Profiel &p) { p.selfoon = "082 123 4568"; }), Taal::EN), false},
        {"another link", reels(met([](Profiel &p) { p.betaalskakel = "https://pay.co/ben"; }), Taal::EN), false},
        {"a line fewer", reels(met([](Profiel &p) { p.betaalskakel.clear(); }), Taal::EN), false},
        {"the lines in another order",
         [&] {
             QStringList l = reels(ann, Taal::EN);
             // Swaps the PayShap and cell lines: the same details in another place count as
             // different.
             l.swapItemsAt(3, 4);
             return l;
         }(),
         false},
        {"a line of no known shape", af.mid(0, 5) + QStringList{"Pay online : https://pay.co/ann"}, false},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(Profiel::selfdeBetaal(af, g.ander), g.selfde);
        EXPECT_EQ(Profiel::selfdeBetaal(g.ander, af), g.selfde);
    }
    EXPECT_TRUE(Profiel::selfdeBetaal(reels(sonderBank, Taal::AF), reels(sonderBank, Taal::EN)));
    EXPECT_TRUE(Profiel::selfdeBetaal({}, {}));
    // Lines no profile wrote count only letter for letter.
    EXPECT_TRUE(Profiel::selfdeBetaal({"Bank: FNB", "Rek: 123"}, {"Bank: FNB", "Rek: 123"}));
    // Rek followed by a colon is not a label betaalReels writes, so no translation between Rek and
    // Acc applies.
    EXPECT_FALSE(Profiel::selfdeBetaal({"Bank: FNB", "Rek: 123"}, {"Bank: FNB", "Acc: 123"}));
    // The payee's label counts only on the first line.
    EXPECT_FALSE(Profiel::selfdeBetaal({"Pay Ann", "Betaal aan Ben"}, {"Pay Ann", "Pay Ben"}));
}

TEST(ProfielTest, DerivedNames)
{
    EXPECT_EQ((Profiel{.naam = " ", .van = "Botha"}).volleNaam(), "Botha");
    // The parts are joined as they are: spaces inside the fields stay, while a blank part is left
    // out together with its joining space.
    EXPECT_EQ((Profiel{.naam = " Ann", .van = "Botha "}).volleNaam(), " Ann Botha ");
    EXPECT_EQ((Profiel{.naam = "\u00A0", .van = "\t"}).volleNaam(), "");
    EXPECT_FALSE((Profiel{.rekeningnommer = " \u3000"}).hetBank());
    EXPECT_TRUE((Profiel{.rekeningnommer = "1"}).hetBank());
    EXPECT_EQ(Profiel{}, (Profiel{.deelBank = true}));
}

TEST(ProfielTest, Banks)
{
    const auto &b = Profiel::BANKE();
    ASSERT_EQ(b.size(), 9);
    EXPECT_EQ(b[0], std::pair(QString("ABSA"), QString("632005")));
    EXPECT_EQ(b[4], std::pair(QString("Standard Bank"), QString("051001")));
    EXPECT_EQ(b[8], std::pair(QString("African Bank"), QString("430000")));
    for (const auto &[naam, kode] : b)
        EXPECT_NE(naam, "Ander");
}

TEST(ProfielTest, PayShapValidator)
{
    // Before the @ 3 to 30 characters are allowed, after it 2 to 20: ann@b falls short by one and
    // 21 b's are one too many. Nothing is trimmed here, so outer spaces fail. The final newline
    // has its own case because a $ in a regular expression can match just before it.
    const std::pair<QString, bool> gevalle[] = {
        {"", true},
        {"ab", false},
        {"abc", true},
        {QString(30, 'a'), true},
        {QString(31, 'a'), false},
        {"ann@b", false},
        {"ann@bk", true},
        {QString(30, 'a') + "@" + QString(20, 'b'), true},
        {QString(30, 'a') + "@" + QString(21, 'b'), false},
        {" ann", false},
        {"ann ", false},
        {"ann\n", false},
        {"a.n_n+1-x", true},
        {"anné", false},
    };
    for (const auto &[s, goed] : gevalle) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(Profiel::geldigePayShap(s), goed);
    }
}

TEST(ProfielTest, PaymentLinkValidator)
{
    // The fixed part is 15 characters, so 165 a's bring the link to exactly 180, the longest
    // accepted; one more makes it 181 and invalid.
    const QString lank = "https://pay.co/" + QString(180 - 15, 'a');
    ASSERT_EQ(lank.size(), 180);
    // The scheme must be in lower case, the host needs a dot, and a port, or a query without a
    // path before it, is refused.
    const std::pair<QString, bool> gevalle[] = {
        {"", true},
        {"https://pay.co", true},
        {"https://pay.co/x?y=1#z", true},
        {lank, true},
        {lank + "a", false},
        {"http://pay.co", false},
        {"HTTPS://pay.co", false},
        {"https://localhost/x", false},
        {"https://pay.co/a b", false},
        {"https://pay.co:8080/x", false},
        {"https://pay.co?x=1", false},
        {"https://pay.co/x\n", false},
        {"https://pay.c0", false},
    };
    for (const auto &[s, goed] : gevalle) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(Profiel::geldigeBetaalskakel(s), goed);
    }
}

TEST(ProfielTest, LinkFromPaymentLines)
{
    // 215 characters, well past the limit of 180, so the link is found but not valid.
    const QString teLank = "https://pay.co/" + QString(200, 'a');
    EXPECT_EQ(Profiel::skakelUit({}), std::nullopt);
    // The match ends at the space, so the word after the link is not taken along.
    EXPECT_EQ(Profiel::skakelUit({"Pay Ann", "Pay online: https://pay.co/ann now"}), "https://pay.co/ann");
    // The first line with a link decides, even when a later one is good.
    EXPECT_EQ(Profiel::skakelUit({"Pay online: " + teLank, "https://ok.co/x"}), std::nullopt);
    // A trailing comma right after the host is part of the match and spoils it.
    EXPECT_EQ(Profiel::skakelUit({"see https://pay.co, thanks", "https://ok.co/x"}), std::nullopt);
    EXPECT_EQ(Profiel::skakelUit({"no link", "http://pay.co/x"}), std::nullopt);
}
