/*
 * Checks the SQLite-backed preference store on real files in temporary folders, first with a
 * shared set of parameterised tests and then with tests for this store alone. Most tests write
 * through an edit, read back through the same store, and then open a second store or a raw SQLite
 * connection on the file to see what reached the disk. Block scopes matter here: a store's closing
 * does work of its own, so where the braces end decides what is on disk for the next step.
 */
#include "LogVanger.h"
#include "VolSkyf.h"
#include "VoorkeureReels.h"

#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/stat.h>

#include <limits>
#include <optional>
#include <vector>

namespace brenvala::test {
namespace {

using linux_host::LinuxVoorkeure;

// Created at the first call and removed at program exit, so one folder serves all the stores the
// shared tests make.
QTemporaryDir &tydelik()
{
    static QTemporaryDir gids;
    return gids;
}

// Each call gives a new suite name, reels_1, then reels_2 and so on. The stores share a folder, so
// the number is what keeps one test's keys out of the next test's file.
INSTANTIATE_TEST_SUITE_P(Linux, VoorkeureReels, ::testing::Values(VoorkeureMaker([] {
                             static int nommer = 0;
                             return std::make_unique<LinuxVoorkeure>(QStringLiteral("reels_%1").arg(++nommer),
                                                                     tydelik().path());
                         })));

// Gives 0 when stat fails, so a missing file fails a comparison with 0600 or 0700 instead of
// passing unnoticed. The mask drops the file type bits that st_mode also holds.
unsigned modus(const QString &pad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pad).constData(), &st) != 0)
        return 0;
    return st.st_mode & 0777;
}

// A second connection to the store's file, for looking under the hood.
class Direk
{
public:
    explicit Direk(const QString &pad)
    {
        // There is no SQLITE_OPEN_CREATE, so the file must already exist. An empty file will do,
        // since SQLite takes it as an empty database.
        sqlite3_open_v2(QFile::encodeName(pad).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    // Closing a null handle does nothing in SQLite, so this also holds if the open gave no
    // connection.
    ~Direk() { sqlite3_close_v2(m_db); }
    Direk(const Direk &) = delete;
    Direk &operator=(const Direk &) = delete;
    bool voer(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    QStringList sleutels()
    {
        QStringList uit;
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT sleutel FROM voorkeure ORDER BY sleutel", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            uit << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return uit;
    }

private:
    sqlite3 *m_db = nullptr;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own empty folder.
// Stores that are local to a test body close before the folder is removed.
class Linux : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(gids.isValid()); }
    QString pad(const QString &naam) const { return gids.filePath(naam); }
    QTemporaryDir gids;
};

TEST_F(Linux, SleutelsKryVoorvoegselInDieLeer)
{
    LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
    EXPECT_EQ(store.leer(), pad(QStringLiteral("brenvala.sqlite")));
    EXPECT_EQ(store.toestand(), LinuxVoorkeure::Toestand::Gesond);
    EXPECT_TRUE(store.edit()
                    .putString(QStringLiteral("tipBp"), QStringLiteral("x"))
                    .putInt(QStringLiteral("split.hostBill"), 1)
                    .apply());
    Direk direk(store.leer());
    // In the file the keys carry the prefix "qz.", while the store takes and returns them without
    // it. The list follows the ORDER BY, not the order of writing.
    EXPECT_EQ(direk.sleutels(), (QStringList{"qz.split.hostBill", "qz.tipBp"}));

    // Keys written without the prefix by someone else are never seen.
    ASSERT_TRUE(direk.voer("INSERT INTO voorkeure VALUES ('vreemd', 0, 'x'), ('qzvreemd', 0, 'y')"));
    // The key 'qzvreemd' starts with the letters of the prefix but lacks its dot, so it must stay
    // hidden too: the whole prefix counts.
    EXPECT_EQ(store.sleutels(), (QSet<QString>{"tipBp", "split.hostBill"}));
    EXPECT_FALSE(store.contains(QStringLiteral("vreemd")));
    EXPECT_EQ(store.getString(QStringLiteral("vreemd"), std::nullopt), std::nullopt);
}

TEST_F(Linux, AfwesigeTeksVerwyderDieSleutel)
{
    LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
    EXPECT_TRUE(store.edit().putString(QStringLiteral("naam"), QStringLiteral("Anna")).apply());
    // Putting nullopt removes the row rather than storing an empty text, which is why the read
    // below falls back to its default.
    EXPECT_TRUE(store.edit().putString(QStringLiteral("naam"), std::nullopt).apply());
    EXPECT_FALSE(store.contains(QStringLiteral("naam")));
    EXPECT_TRUE(store.sleutels().isEmpty());
    EXPECT_EQ(store.getString(QStringLiteral("naam"), QStringLiteral("verstek")), QStringLiteral("verstek"));
}

TEST_F(Linux, EenHeelgetalSoortVirBeideWydtes)
{
    LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
    EXPECT_TRUE(store.edit()
                    .putInt(QStringLiteral("min1"), -1)
                    .putLong(QStringLiteral("groot"), 4'294'967'297LL)
                    .putLong(QStringLiteral("min"), std::numeric_limits<qint64>::min())
                    .putLong(QStringLiteral("laag"), 0x80000000LL)
                    .apply());
    EXPECT_EQ(store.getLong(QStringLiteral("min1"), 0), -1);
    // getInt keeps the low 32 bits of the stored number. 4294967297 is 2^32 + 1, which leaves 1;
    // the smallest 64-bit number has only zeros there, which gives 0 and not the default 7;
    // 0x80000000 sets just the sign bit, which gives the smallest 32-bit number.
    EXPECT_EQ(store.getInt(QStringLiteral("groot"), 0), 1);
    EXPECT_EQ(store.getInt(QStringLiteral("min"), 7), 0);
    EXPECT_EQ(store.getInt(QStringLiteral("laag"), 0), std::numeric_limits<qint32>::min());
}

TEST_F(Linux, AnderSoortGetterSkakelOm)
{
    LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
    // Text read as a number skips leading spaces and stops at the first character that is no
    // digit, so "  12abc" gives 12 and "abc" gives 0. A number too large for 64 bits is held at
    // the maximum. As a boolean, "true" and "YES" count as true although their number is 0, and so
    // does text whose number is not 0.
    const struct {
        const char *teks;
        bool boolean;
        qint64 getal;
    } gevalle[] = {
        {"true", true, 0}, {"YES", true, 0},      {"no", false, 0},
        {"0", false, 0},   {"  12abc", true, 12}, {"-007", true, -7},
        {"abc", false, 0}, {"", false, 0},        {"99999999999999999999", true, std::numeric_limits<qint64>::max()},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.teks);
        EXPECT_TRUE(store.edit().putString(QStringLiteral("t"), QString::fromUtf8(g.teks)).apply());
        // Not the default: the reading of the stored text.
        EXPECT_EQ(store.getBoolean(QStringLiteral("t"), !g.boolean), g.boolean);
        // No row expects 12345, so getting it back would show that the default was used in place
        // of the stored text.
        EXPECT_EQ(store.getLong(QStringLiteral("t"), 12345), g.getal);
    }
    EXPECT_TRUE(store.edit().putBoolean(QStringLiteral("b"), true).putInt(QStringLiteral("i"), -5).apply());
    // A boolean is kept as a number, so true reads back as the text "1" and as the integer 1.
    EXPECT_EQ(store.getString(QStringLiteral("b"), std::nullopt), QStringLiteral("1"));
    EXPECT_EQ(store.getInt(QStringLiteral("b"), 0), 1);
    EXPECT_EQ(store.getString(QStringLiteral("i"), std::nullopt), QStringLiteral("-5"));
    EXPECT_TRUE(store.getBoolean(QStringLiteral("i"), false));
}

TEST_F(Linux, TekseKomOngeskondTerug)
{
    LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
    const QString bom = QStringLiteral("\ufeffbegin met BOM");
    // The length is given because fromUtf16 would otherwise stop at the null character. The seven
    // units are the four of "voor", the null and the two of "na".
    const QString nul = QString::fromUtf16(u"voor\0na", 7);
    const QString groot(1 << 20, QLatin1Char('q'));
    // Serves as both key and value. If either were pasted into the SQL text, the quote would end
    // the literal and the table would be dropped; the reads and the count of five keys below show
    // that both are handled as plain data.
    const QString inspuiting = QStringLiteral("'); DROP TABLE voorkeure; --");
    EXPECT_TRUE(store.edit()
                    .putString(QStringLiteral("bom"), bom)
                    .putString(QStringLiteral("nul"), nul)
                    .putString(QStringLiteral("groot"), groot)
                    .putString(inspuiting, inspuiting)
                    .putString(QStringLiteral("los"), QString(QChar(0xD800)) + QStringLiteral("x"))
                    .apply());
    EXPECT_EQ(store.getString(QStringLiteral("bom"), std::nullopt), bom);
    EXPECT_EQ(store.getString(QStringLiteral("nul"), std::nullopt), nul);
    EXPECT_EQ(store.getString(QStringLiteral("groot"), std::nullopt), groot);
    EXPECT_EQ(store.getString(inspuiting, std::nullopt), inspuiting);
    // A lone surrogate cannot be stored as UTF-8: it becomes U+FFFD.
    EXPECT_EQ(store.getString(QStringLiteral("los"), std::nullopt), QStringLiteral("\ufffdx"));
    EXPECT_EQ(store.sleutels().size(), 5);
}

TEST_F(Linux, GidsEnLeersIsPrivaat)
{
    // Neither "data" nor the folder below it exists yet, so the store has to make both levels
    // itself.
    const QString binne = pad(QStringLiteral("data/brenvala"));
    {
        LinuxVoorkeure store(QStringLiteral("brenvala_privaat"), binne);
        EXPECT_TRUE(store.edit().putString(QStringLiteral("lewendig.tafels"), QStringLiteral("x")).apply());
        EXPECT_EQ(modus(binne), 0700u);
        // Listed while the store is still open, because SQLite normally deletes the -wal file when
        // the last connection closes. The loop then checks the mode of the side files as well as
        // that of the database.
        const QStringList leers = QDir(binne).entryList(QDir::Files);
        EXPECT_TRUE(leers.contains(QStringLiteral("brenvala_privaat.sqlite-wal")));
        for (const QString &leer : leers) {
            SCOPED_TRACE(leer.toStdString());
            EXPECT_EQ(modus(QDir(binne).filePath(leer)), 0600u);
        }
    }
    // An existing file with a wider mode is narrowed.
    ASSERT_TRUE(QFile::setPermissions(binne + QStringLiteral("/brenvala_privaat.sqlite"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    LinuxVoorkeure weer(QStringLiteral("brenvala_privaat"), binne);
    EXPECT_EQ(modus(binne + QStringLiteral("/brenvala_privaat.sqlite")), 0600u);
    EXPECT_EQ(weer.getString(QStringLiteral("lewendig.tafels"), std::nullopt), QStringLiteral("x"));
}

TEST_F(Linux, SuiteNaamMoetVeiligWees)
{
    // The suite name becomes part of a file name. An empty name, a slash, a space, a dot and a
    // letter outside ASCII are each refused by an exception from the constructor.
    for (const char *naam : {"", "../brenvala", "a/b", "brenvala privaat", "brenvala.sqlite", "ë"}) {
        SCOPED_TRACE(naam);
        EXPECT_THROW(LinuxVoorkeure(QString::fromUtf8(naam), gids.path()), std::invalid_argument);
    }
    // A refused name must leave nothing behind in the folder.
    EXPECT_TRUE(QDir(gids.path()).isEmpty());
}

TEST_F(Linux, BeskadigdeLeerWordOpsyGesitEnVarsBegin)
{
    // Damage three ways: bytes that are no database, a good database with a page
    // overwritten, and a database holding a table of another shape.
    const auto rommel = [](const QString &leer) {
        QFile f(leer);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x5a'));
    };
    // The inner block closes the store before the file is overwritten, so the damage lands in a
    // file that no connection has open. The 2000 values of 50 characters come to 100000 bytes, far
    // past the place that is overwritten.
    const auto bladsyStukkend = [](const QString &leer) {
        {
            LinuxVoorkeure store(QStringLiteral("brenvala"), QFileInfo(leer).path());
            auto ed = store.edit();
            for (int i = 0; i < 2000; ++i)
                ed.putString(QStringLiteral("k%1").arg(i), QString(50, QLatin1Char('v')));
            EXPECT_TRUE(ed.apply());
        }
        QFile f(leer);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        // Offset 12288 leaves the first three blocks of 4096 bytes as they were. The file still
        // begins like a good database, so a look at its start alone would not find the damage.
        f.seek(3 * 4096);
        f.write(QByteArray(4096, '\xff'));
    };
    // The file is a sound database here, but its table has columns a and b, so the store's own
    // statements do not fit it.
    const auto anderVorm = [](const QString &leer) {
        Direk direk(leer);
        direk.voer("CREATE TABLE voorkeure (a, b)");
    };
    const struct {
        const char *naam;
        std::function<void(const QString &)> beskadig;
    } gevalle[] = {{"rommel", rommel}, {"bladsy", bladsyStukkend}, {"ander vorm", anderVorm}};
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir hier;
        const QString leer = hier.filePath(QStringLiteral("brenvala.sqlite"));
        {
            // Makes an empty file first, because the raw connection used by the last case does not
            // create one.
            QFile f(leer);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        g.beskadig(leer);
        QFile oud(leer);
        EXPECT_TRUE(oud.open(QIODevice::ReadOnly));
        // Taken after the damage and before the store opens, to prove below that the file put
        // aside holds exactly these bytes.
        const QByteArray inhoud = oud.readAll();
        oud.close();

        // Has to exist before the store is built, since the warning comes from the constructor.
        // The optional lets the capture end early, before the checks that follow.
        std::optional<LogVanger> log(std::in_place);
        LinuxVoorkeure store(QStringLiteral("brenvala"), hier.path());
        EXPECT_EQ(log->lyne(),
                  QStringList{QStringLiteral("brenvala.platform: preference suite \"brenvala\" was damaged; "
                                             "put aside, and a new one started")});
        log.reset();
        ASSERT_FALSE(store.opsyGesit().isEmpty());
        EXPECT_EQ(store.toestand(), LinuxVoorkeure::Toestand::OpsyGesit);
        EXPECT_EQ(store.leer(), leer);
        QFile opsy(store.opsyGesit());
        ASSERT_TRUE(opsy.open(QIODevice::ReadOnly));
        EXPECT_EQ(opsy.readAll(), inhoud);
        EXPECT_TRUE(store.sleutels().isEmpty());
        EXPECT_TRUE(store.edit().putInt(QStringLiteral("tipBp"), 1500).apply());
        EXPECT_TRUE(store.edit().commit());
        // Opens a second store on the same path while the first is still open, so the value must
        // come from the new file and not from the first store's memory.
        EXPECT_EQ(LinuxVoorkeure(QStringLiteral("brenvala"), hier.path()).getInt(QStringLiteral("tipBp"), 0), 1500);
    }
}

// A write that fails (a full disk) is reported, its changes shown and kept, and they go
// with the next write, or at the latest when the store closes.
TEST_F(Linux, MislukteSkryfWordGehouEnSaamMetDieVolgendeGestoor)
{
    VolSkyf skyf(gids.path());
    const QString naam = QStringLiteral("naam"), n = QStringLiteral("n"), m = QStringLiteral("m");
    std::vector<bool> gehoor;
    {
        LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
        // The listener is set before the first edit, so gehoor holds one entry for each write, the
        // successful ones included.
        store.setOpSkryf([&](bool gestoor) { gehoor.push_back(gestoor); });
        ASSERT_TRUE(store.edit().putString(naam, QStringLiteral("oud")).putInt(n, 1).putInt(m, 5).apply());

        skyf.setVol(true);
        EXPECT_FALSE(store.edit().putString(naam, QStringLiteral("nuut")).remove(n).apply());
        // Two puts of the same key in one edit: the last one wins, so m reads 7 below and not 6.
        EXPECT_FALSE(store.edit().putInt(m, 6).putInt(m, 7).commit());
        EXPECT_TRUE(store.hangend());
        EXPECT_EQ(store.getString(naam, std::nullopt), QStringLiteral("nuut"));
        EXPECT_FALSE(store.contains(n));
        EXPECT_EQ(store.getInt(m, 0), 7);
        EXPECT_EQ(store.sleutels(), (QSet<QString>{naam, m}));
        // Shows that the two failures came from writes that skyf really refused, and not from some
        // other cause.
        EXPECT_GT(skyf.geweier(), 0);
        {
            // Not on the disk yet.
            LinuxVoorkeure skyfself(QStringLiteral("brenvala"), gids.path());
            EXPECT_EQ(skyfself.getString(naam, std::nullopt), QStringLiteral("oud"));
        }

        skyf.setVol(false);
        // This edit touches only b, yet it also carries the waiting changes: the new naam, the
        // removal of n and the value 7 for m. The second store below finds all four on disk.
        EXPECT_TRUE(store.edit().putBoolean(QStringLiteral("b"), true).apply());
        EXPECT_FALSE(store.hangend());
        // One true for the first write, a false for each of the two refused writes, and a single
        // true for the write that took everything along.
        EXPECT_EQ(gehoor, (std::vector<bool>{true, false, false, true}));
        {
            LinuxVoorkeure skyfself(QStringLiteral("brenvala"), gids.path());
            EXPECT_EQ(skyfself.getString(naam, std::nullopt), QStringLiteral("nuut"));
            EXPECT_FALSE(skyfself.contains(n));
            EXPECT_EQ(skyfself.getInt(m, 0), 7);
            EXPECT_TRUE(skyfself.getBoolean(QStringLiteral("b"), false));
        }

        skyf.setVol(true);
        EXPECT_FALSE(store.edit().putString(naam, QStringLiteral("laaste")).apply());
        // Writing works again before the brace closes the store, so the closing try can still
        // store "laaste". No other edit follows that could have carried it.
        skyf.setVol(false);
    }
    EXPECT_EQ(LinuxVoorkeure(QStringLiteral("brenvala"), gids.path()).getString(naam, std::nullopt),
              QStringLiteral("laaste"));
}

// What the last try as the store closes cannot store is lost: a warning names the suite and
// how many changes, never a key or a value.
TEST_F(Linux, WatBySluitVerloreGaanWordGemeld)
{
    VolSkyf skyf(gids.path());
    // Left empty until the refused edit is over, so that the captured lines hold only what is
    // logged while the store closes.
    std::optional<LogVanger> log;
    {
        LinuxVoorkeure store(QStringLiteral("brenvala_privaat"), gids.path());
        ASSERT_TRUE(store.edit().putString(QStringLiteral("naam"), QStringLiteral("oud")).apply());
        skyf.setVol(true);
        EXPECT_FALSE(store.edit()
                         .putString(QStringLiteral("naam"), QStringLiteral("geheim"))
                         .putInt(QStringLiteral("n"), 3)
                         .apply());
        log.emplace();
    }
    // Read after the block, because the warning appears only when the store is destroyed. It
    // counts two changes, one for naam and one for n, and the exact comparison also proves that
    // "geheim" is not in it.
    const QStringList waarskuwings = log->lyne();
    log.reset();
    EXPECT_EQ(waarskuwings,
              QStringList{QStringLiteral("brenvala.platform: preference suite \"brenvala_privaat\" closes "
                                         "with 2 changes that could not be stored; they are lost")});
    skyf.setVol(false);
    const LinuxVoorkeure weer(QStringLiteral("brenvala_privaat"), gids.path());
    EXPECT_EQ(weer.getString(QStringLiteral("naam"), std::nullopt), QStringLiteral("oud"));
    EXPECT_FALSE(weer.contains(QStringLiteral("n")));
}

// Kept in memory only (another copy may write the file, or the folder cannot be written):
// it starts from what the file holds and never writes it.
TEST_F(Linux, InGeheueBeginMetWatDieLeerHou)
{
    {
        LinuxVoorkeure leer(QStringLiteral("brenvala"), gids.path());
        ASSERT_TRUE(leer.edit()
                        .putString(QStringLiteral("naam"), QStringLiteral("Ann"))
                        .putInt(QStringLiteral("tipBp"), 1200)
                        .commit());
    }
    {
        // Also while the file is open for another writer.
        LinuxVoorkeure ander(QStringLiteral("brenvala"), gids.path());
        LinuxVoorkeure geheue(QStringLiteral("brenvala"), gids.path(), LinuxVoorkeure::Berging::Geheue);
        EXPECT_EQ(geheue.toestand(), LinuxVoorkeure::Toestand::InGeheue);
        EXPECT_EQ(geheue.getString(QStringLiteral("naam"), std::nullopt), QStringLiteral("Ann"));
        EXPECT_EQ(geheue.getInt(QStringLiteral("tipBp"), 0), 1200);
        EXPECT_TRUE(geheue.edit().putString(QStringLiteral("naam"), QStringLiteral("Ben")).apply());
        EXPECT_EQ(geheue.getString(QStringLiteral("naam"), std::nullopt), QStringLiteral("Ben"));
        // The writing store still sees "Ann": the change to "Ben" stays inside the memory copy.
        // The store opened after the block confirms that closing the copy did not write it either.
        EXPECT_EQ(ander.getString(QStringLiteral("naam"), std::nullopt), QStringLiteral("Ann"));
    }
    EXPECT_EQ(LinuxVoorkeure(QStringLiteral("brenvala"), gids.path()).getString(QStringLiteral("naam"), std::nullopt),
              QStringLiteral("Ann"));

    // A damaged file or none: an empty start, and the file is left as it is.
    const QByteArray rommel(8192, '\x5a');
    {
        QFile f(pad(QStringLiteral("brenvala_bank.sqlite")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rommel);
    }
    EXPECT_TRUE(LinuxVoorkeure(QStringLiteral("brenvala_bank"), gids.path(), LinuxVoorkeure::Berging::Geheue)
                    .sleutels()
                    .isEmpty());
    EXPECT_TRUE(LinuxVoorkeure(QStringLiteral("brenvala_privaat"), gids.path(), LinuxVoorkeure::Berging::Geheue)
                    .sleutels()
                    .isEmpty());
    QFile f(pad(QStringLiteral("brenvala_bank.sqlite")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), rommel);
    // Opening a suite in memory must not create its file when there is none.
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("brenvala_privaat.sqlite"))));
}

TEST_F(Linux, SonderBruikbareGidsInGeheue)
{
    // A plain file stands where the path needs a folder, so "blok/binne" cannot be made. Unlike a
    // folder with its write permission taken away, this also stops a test that runs as root.
    QFile blok(pad(QStringLiteral("blok")));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    std::optional<LogVanger> log(std::in_place);
    LinuxVoorkeure store(QStringLiteral("brenvala"), pad(QStringLiteral("blok/binne")));
    EXPECT_EQ(log->lyne(),
              QStringList{QStringLiteral("brenvala.platform: preference suite \"brenvala\" runs in memory: "
                                         "its changes last until the app closes")});
    log.reset();
    // An empty path tells the caller that no file stands behind the store.
    EXPECT_TRUE(store.leer().isEmpty());
    EXPECT_EQ(store.toestand(), LinuxVoorkeure::Toestand::InGeheue);
    // In memory a write holds for this run; only making it durable fails.
    EXPECT_TRUE(store.edit().putInt(QStringLiteral("tipBp"), 1000).apply());
    EXPECT_EQ(store.getInt(QStringLiteral("tipBp"), 0), 1000);
    // The commit reports false because nothing reached a disk, but the new value is kept and read
    // back as 1100.
    EXPECT_FALSE(store.edit().putInt(QStringLiteral("tipBp"), 1100).commit());
    EXPECT_EQ(store.getInt(QStringLiteral("tipBp"), 0), 1100);
}

TEST_F(Linux, SimboliesSkakelWordNieGevolgNie)
{
    const QString teiken = pad(QStringLiteral("elders.sqlite"));
    {
        QFile f(teiken);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nie myne nie");
    }
    // The link takes the very name the store would open. Following it would mean reading or
    // replacing a file outside the store's care.
    ASSERT_TRUE(QFile::link(teiken, pad(QStringLiteral("brenvala.sqlite"))));
    LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
    EXPECT_TRUE(store.edit().putInt(QStringLiteral("tipBp"), 1).apply());
    QFile f(teiken);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("nie myne nie"));
    // The store falls back to memory, so the edit above succeeds while the target keeps its bytes.
    EXPECT_TRUE(store.leer().isEmpty());
}

} // namespace
} // namespace brenvala::test
