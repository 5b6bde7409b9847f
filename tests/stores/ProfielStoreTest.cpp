/*
 * Checks ProfielStore through two preference stores, one general and one for bank details, mostly
 * held in memory. Tests plant raw keys, construct the store over them and compare the profile it
 * holds with what the keys contain afterwards. That order matters, because the constructor both
 * reads the keys and moves old bank details out of the general store. Saving, deleting and syncing
 * the name are checked in memory and in the stored values.
 */
#include "stores/ProfielStore.h"
#include "Druk.h"

#include "core/platform/GeheueVoorkeure.h"
#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

class ProfielStoreTest : public ::testing::Test
{
protected:
    GeheueVoorkeure algemeen;
    GeheueVoorkeure bank;

    void sit(Voorkeure &v, const QString &k, const QString &w) { EXPECT_TRUE(v.edit().putString(k, w).apply()); }
};

const QStringList ALGEMEEN_SLEUTELS = {"myName", "profiel.van", "profiel.deelBank"};
const QStringList BANK_SLEUTELS = {"profiel.selfoon", "profiel.bank",    "profiel.houer", "profiel.rek",
                                   "profiel.tak",     "profiel.payshap", "profiel.skakel"};

} // namespace

TEST_F(ProfielStoreTest, NoKeysGiveTheEmptyProfile)
{
    ProfielStore s(algemeen, bank);
    EXPECT_EQ(s.profiel(), Profiel{});
    EXPECT_TRUE(s.profiel().deelBank);
    // Opening the store over nothing must not write defaults: a key appearing here would mean that
    // reading alone changes the stores.
    EXPECT_TRUE(algemeen.sleutels().isEmpty());
    EXPECT_TRUE(bank.sleutels().isEmpty());
}

TEST_F(ProfielStoreTest, MovesOldBankKeysOutOfTheGeneralStore)
{
    sit(algemeen, "profiel.rek", "6212345678");
    sit(algemeen, "profiel.tak", "250655");
    sit(algemeen, "profiel.bank", "FNB");
    sit(bank, "profiel.bank", "ABSA");
    sit(bank, "profiel.payshap", "ann@fnb");
    sit(algemeen, "profiel.payshap", "stays@here"); // not a moved key

    ProfielStore s(algemeen, bank);
    EXPECT_EQ(s.profiel().rekeningnommer, "6212345678");
    EXPECT_EQ(s.profiel().takkode, "250655");
    EXPECT_EQ(s.profiel().bank, "FNB"); // the general store's value wins
    EXPECT_EQ(s.profiel().payshap, "ann@fnb");
    // The last two keys were never planted, so the loop also shows that the move leaves no empty
    // leftovers behind.
    for (const char *k : {"profiel.rek", "profiel.tak", "profiel.bank", "profiel.selfoon", "profiel.houer"})
        EXPECT_FALSE(algemeen.contains(k)) << k;
    EXPECT_EQ(bank.getString("profiel.rek", {}), "6212345678");
    EXPECT_EQ(algemeen.getString("profiel.payshap", {}), "stays@here");
}

TEST_F(ProfielStoreTest, OldBankKeysStayWhenTheCopyIsNotOnDisk)
{
    // A real suite whose folder cannot be made keeps its values in memory: commit fails.
    QTemporaryDir gids;
    // An ordinary file named leer takes the place where a folder is needed, so creating
    // leer/suites below it fails whatever rights the test runs with.
    EXPECT_TRUE(QFile(gids.filePath("leer")).open(QIODevice::WriteOnly));
    linux_host::LinuxVoorkeure bankSuite("brenvala_bank", gids.filePath("leer/suites"));
    ASSERT_TRUE(bankSuite.leer().isEmpty());
    sit(algemeen, "profiel.rek", "6212345678");

    ProfielStore s(algemeen, bankSuite);
    EXPECT_EQ(s.profiel().rekeningnommer, "6212345678");
    // The general store holds the one copy that would survive a restart, so the old key may go
    // only after the bank suite's commit succeeds.
    EXPECT_EQ(algemeen.getString("profiel.rek", {}), "6212345678");
}

TEST_F(ProfielStoreTest, OneStoreForBothMovesNothing)
{
    sit(algemeen, "profiel.rek", "123");
    sit(algemeen, "myName", "Ann");
    // With one store in both roles, a move would copy a key onto itself and then delete it, losing
    // the account number.
    ProfielStore s(algemeen, algemeen);
    EXPECT_EQ(s.profiel().rekeningnommer, "123");
    EXPECT_EQ(s.profiel().naam, "Ann");
    // The save goes through the same single store, and the loop then finds all ten keys there,
    // including those whose fields were left empty.
    s.stoor(Profiel{.naam = "Ben", .rekeningnommer = "9"});
    for (const QString &k : ALGEMEEN_SLEUTELS + BANK_SLEUTELS)
        EXPECT_TRUE(algemeen.contains(k)) << k.toStdString();
}

TEST_F(ProfielStoreTest, SaveCleansEveryField)
{
    ProfielStore s(algemeen, bank);
    // 35 characters remain after trimming: 29 n, a space and 5 x. Cutting at 30 keeps the n's and
    // the space, which tells trim-then-cut apart from cut-then-trim.
    const QString naam35 = "  " + QString(29, 'n') + " " + QString(5, 'x') + "  ";
    s.stoor(Profiel{
        .naam = naam35,
        .van = QString(45, 'v'),
        .selfoon = " 082 555 1234 \u00A0",
        .bank = "\tFNB\n",
        .rekeninghouer = QString(60, 'h'),
        .rekeningnommer = "62 1234 5678",
        .takkode = "25-06x55\u0663", // an Arabic-Indic three is a decimal digit too
        .deelBank = false,
        .payshap = "ab",
        .betaalskakel = "http://pay.co/x",
    });
    const Profiel &p = s.profiel();
    EXPECT_EQ(p.naam, QString(29, 'n') + " "); // trimmed first, then cut: ends in the space
    EXPECT_EQ(p.van, QString(40, 'v'));
    EXPECT_EQ(p.selfoon, "082 555 1234");
    EXPECT_EQ(p.bank, "FNB");
    EXPECT_EQ(p.rekeninghouer, QString(50, 'h'));
    EXPECT_EQ(p.rekeningnommer, "6212345678");
    EXPECT_EQ(p.takkode, "250655\u0663");
    EXPECT_FALSE(p.deelBank);
    EXPECT_EQ(p.payshap, "");
    EXPECT_EQ(p.betaalskakel, "");

    EXPECT_EQ(algemeen.getString("myName", {}), p.naam);
    EXPECT_FALSE(algemeen.getBoolean("profiel.deelBank", true));
    EXPECT_EQ(bank.getString("profiel.rek", {}), "6212345678");
    EXPECT_EQ(bank.getString("profiel.payshap", {}), "");

    // A second store over the same keys must load exactly what the first one held, so cleaning on
    // save and reading back may not disagree.
    ProfielStore weer(algemeen, bank);
    EXPECT_EQ(weer.profiel(), p);
}

TEST_F(ProfielStoreTest, ValidPayShapAndLinkAreKeptTrimmed)
{
    ProfielStore s(algemeen, bank);
    s.stoor(Profiel{.payshap = " ann@fnb ", .betaalskakel = " https://pay.co/ann "});
    EXPECT_EQ(s.profiel().payshap, "ann@fnb");
    EXPECT_EQ(s.profiel().betaalskakel, "https://pay.co/ann");
    EXPECT_EQ(bank.getString("profiel.skakel", {}), "https://pay.co/ann");
}

TEST_F(ProfielStoreTest, DeleteLeavesEveryKeyEmpty)
{
    ProfielStore s(algemeen, bank);
    s.stoor(Profiel{.naam = "Ann", .van = "B", .rekeningnommer = "1", .deelBank = false, .payshap = "abc"});
    s.veeUit();
    EXPECT_EQ(s.profiel(), Profiel{});
    for (const QString &k : ALGEMEEN_SLEUTELS + BANK_SLEUTELS) {
        Voorkeure &v = ALGEMEEN_SLEUTELS.contains(k) ? static_cast<Voorkeure &>(algemeen) : bank;
        ASSERT_TRUE(v.contains(k)) << k.toStdString();
    }
    EXPECT_EQ(algemeen.getString("myName", {}), "");
    // Deleting puts the default true back under the key; the false fallback shows that the value
    // is really stored.
    EXPECT_TRUE(algemeen.getBoolean("profiel.deelBank", false));
}

TEST_F(ProfielStoreTest, SyncNaamIsMemoryOnlyAndSignalsOnlyRealChanges)
{
    sit(algemeen, "myName", "Ann");
    ProfielStore s(algemeen, bank);
    QSignalSpy spy(&s, &ProfielStore::profielChanged);
    // Outer spaces and length survive here, unlike in stoor, which trims and cuts at 30.
    s.syncNaam("  Thandi that is longer than thirty characters ");
    EXPECT_EQ(s.profiel().naam, "  Thandi that is longer than thirty characters ");
    EXPECT_EQ(algemeen.getString("myName", {}), "Ann");
    EXPECT_EQ(spy.count(), 1);

    s.stoor(Profiel{.naam = "Ben"});
    EXPECT_EQ(spy.count(), 2);
    s.stoor(Profiel{.naam = "Ben"}); // equal: written again, no signal
    EXPECT_EQ(spy.count(), 2);
    // The key is changed behind the store's back while its memory still says Ben. The equal save
    // must write anyway, or the two would stay apart.
    sit(algemeen, "myName", "changed");
    s.stoor(Profiel{.naam = "Ben"});
    EXPECT_EQ(algemeen.getString("myName", {}), "Ben");
}

TEST_F(ProfielStoreTest, ValuesOfTheWrongKindNeitherStopNorVanish)
{
    // The outcome differs by key: the number under myName reads as an empty name, the text under
    // deelBank falls back to true, and the account number is turned into text during the move.
    EXPECT_TRUE(algemeen.edit()
                    .putLong("profiel.rek", 6212345678)
                    .putInt("myName", 7)
                    .putString("profiel.deelBank", "ja")
                    .apply());
    EXPECT_TRUE(bank.edit().putBoolean("profiel.payshap", true).apply());
    ProfielStore s(algemeen, bank);
    EXPECT_EQ(s.profiel().naam, "");
    EXPECT_TRUE(s.profiel().deelBank);
    EXPECT_EQ(s.profiel().payshap, "");
    // An old account number kept as a number still moves, as its text.
    EXPECT_EQ(s.profiel().rekeningnommer, "6212345678");
    EXPECT_FALSE(algemeen.contains("profiel.rek"));
}
