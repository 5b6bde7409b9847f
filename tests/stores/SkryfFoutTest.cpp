// Stores over suites whose file is locked by another writer: a write that did not hold
// is reported to the caller, and the change stays in memory.
#include "Druk.h"

#include "platform/linux/voorkeure/LinuxVoorkeure.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace brenvala {
namespace {

using linux_host::LinuxVoorkeure;

// Another process holding the write lock of a suite's file: writes time out.
class Slot
{
public:
    explicit Slot(const QString &leer)
    {
        sqlite3_open_v2(QFile::encodeName(leer).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would leave the file open to
        // other writers until the first write.
        m_gesluit = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Ends the transaction first, so the lock is gone as soon as the block is left and the next
    // save can get through.
    ~Slot()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
    }
    // A copy would roll back and close the same connection twice.
    Slot(const Slot &) = delete;
    Slot &operator=(const Slot &) = delete;
    bool gesluit() const { return m_gesluit; }

private:
    sqlite3 *m_db = nullptr;
    bool m_gesluit = false;
};

struct SkryfFout : ::testing::Test {
    // Declared first, so the folder exists before the suites open files in it and is removed after
    // they are destroyed.
    QTemporaryDir gids;
    LinuxVoorkeure algemeen{QStringLiteral("brenvala"), gids.path()};
    LinuxVoorkeure privaat{QStringLiteral("brenvala_privaat"), gids.path()};
    LinuxVoorkeure bank{QStringLiteral("brenvala_bank"), gids.path()};
};

SettledBill afhandeling(const QString &sessie)
{
    const SettledPerson ben{"Ben", 1000, 1000, 0, 0, false, {SettledLine{"Burger", 1000, 1}}};
    return SettledBill{sessie, "Ann", 1'700'000'000'000, 1000, 1500, true, 1000, {ben}, {}};
}

TEST_F(SkryfFout, AProfileSaveReportsWhetherBothSuitesHeld)
{
    ProfielStore store(algemeen, bank);
    Profiel p;
    p.naam = QStringLiteral("Ann");
    p.bank = QStringLiteral("FNB");
    EXPECT_TRUE(store.stoor(p));

    for (LinuxVoorkeure *gesluit : {&algemeen, &bank}) {
        SCOPED_TRACE(gesluit->leer().toStdString());
        Slot slot(gesluit->leer());
        ASSERT_TRUE(slot.gesluit());
        // Each round needs a bank name that differs from the one held, so the next check can tell
        // that the memory changed although a write failed.
        p.bank = gesluit == &bank ? QStringLiteral("Capitec") : QStringLiteral("Nedbank");
        EXPECT_FALSE(store.stoor(p));
        EXPECT_EQ(store.profiel().bank, p.bank);
    }
    // The profile equals the one in memory, but the save must still write it; otherwise Capitec
    // would not reach the file.
    EXPECT_TRUE(store.stoor(p));
    EXPECT_EQ(ProfielStore(algemeen, bank).profiel().bank, QStringLiteral("Capitec"));
}

TEST_F(SkryfFout, ASettledBillTellsWhetherTheHistoryWasWritten)
{
    HistoryStore store(privaat, algemeen);
    store.settle(afhandeling(QStringLiteral("s1")), Rol::GAS, QStringLiteral("Ben"), false, false);
    EXPECT_TRUE(store.skryfGehou());
    {
        Slot slot(privaat.leer());
        ASSERT_TRUE(slot.gesluit());
        const QString id = store.settle(afhandeling(QStringLiteral("s2")), Rol::GAS, QStringLiteral("Ben"), false,
                                        false);
        EXPECT_FALSE(store.skryfGehou());
        EXPECT_TRUE(store.get(id).has_value());
    }
    {
        // Not on the disk yet: the file, read afresh, holds the bill written before.
        LinuxVoorkeure skyf(QStringLiteral("brenvala_privaat"), gids.path());
        EXPECT_EQ(HistoryStore(skyf, algemeen).entries().size(), 1);
    }
    // Marking s1 writes the whole history again, and with it s2, which had stayed in memory. A new
    // store then finds both entries.
    store.setPaid(QStringLiteral("GAS:s1"), true);
    EXPECT_TRUE(store.skryfGehou());
    EXPECT_EQ(HistoryStore(privaat, algemeen).entries().size(), 2);
}

} // namespace
} // namespace brenvala
