#pragma once

#include "core/platform/Voorkeure.h"

#include <QList>
#include <QString>

#include <functional>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace brenvala::linux_host {

// The persistent preference store: one SQLite database per suite, `<gids>/<suite>.sqlite`,
// private to the user. Every key is stored with the prefix "qz."; both integer widths
// share one stored kind. `apply` is one transaction (all or nothing); `commit` also
// checkpoints the write-ahead log to the database file and reports whether that worked.
// A damaged database is renamed aside (never deleted) and a fresh one started; when no
// database can be opened at all the store keeps its values in memory, starting from what
// the file holds when it can still be read, and `commit` returns false.
// A write that fails (a full disk) keeps its changes: reads see them, the next write
// tries them again first, and the last try is made when the store closes; what that
// last try cannot store is logged as a warning naming the suite.
// Safe to use from several threads (one at a time inside).
class LinuxVoorkeure final : public Voorkeure
{
public:
    // Where the values live: the suite's file, or memory only (another copy of the app
    // may be writing the file), starting from what the file holds.
    enum class Berging { Leer, Geheue };

    // `suite` must be letters, digits and "_" only (std::invalid_argument otherwise).
    // An empty `gids` means the user's data folder.
    explicit LinuxVoorkeure(const QString &suite, const QString &gids = QString(), Berging berging = Berging::Leer);
    ~LinuxVoorkeure() override;

    // Told after each write whether it was stored (with what earlier writes kept); called
    // on the writing thread, outside the store's lock.
    void setOpSkryf(std::function<void(bool gestoor)> op);
    // Changes that wait for a write that holds.
    bool hangend() const;
    // Tries those now; told as every write is.
    void probeerWeer();

    std::optional<QString> getString(const QString &sleutel, const std::optional<QString> &verstek) const override;
    bool getBoolean(const QString &sleutel, bool verstek) const override;
    qint32 getInt(const QString &sleutel, qint32 verstek) const override;
    qint64 getLong(const QString &sleutel, qint64 verstek) const override;
    bool contains(const QString &sleutel) const override;
    QSet<QString> sleutels() const override;

    // The suite's name.
    const QString &suite() const { return m_suite; }
    // The database file; empty when the store runs in memory.
    QString leer() const { return m_leer; }
    // Where a damaged database found at start was put aside; empty when none was.
    QString opsyGesit() const { return m_opsyGesit; }

    // What the user should be told about this suite at start: nothing, that its values
    // last only until the app closes, or that a damaged file was put aside (and a fresh
    // one holds its values now).
    enum class Toestand { Gesond, InGeheue, OpsyGesit };
    Toestand toestand() const
    {
        return m_leer.isEmpty() ? Toestand::InGeheue : m_opsyGesit.isEmpty() ? Toestand::Gesond : Toestand::OpsyGesit;
    }

protected:
    bool voerUit(const QList<Verandering> &veranderings) override;
    bool spoel() override;

private:
    enum class Soort { Teks = 0, Boolean = 1, Heelgetal = 2 };
    enum class Oop { Goed, Beskadig, Fout };
    struct Gelees;

    Oop maakOop(const QString &pad, int ekstra = 0);
    // SQLITE_OK when `pragma` (a check) answers "ok"; SQLITE_CORRUPT when it finds damage.
    int toets(const char *pragma);
    // Copies the values of the file at `pad`, opened only to read, into the open store.
    void saai(const QString &pad);
    bool skryf(const QList<Verandering> &veranderings);
    // Whether the open file holds no page yet (made just now).
    bool leegLeer();
    // Whether `pragma` gives a row whose first column is 0.
    bool eersteIsNul(const char *pragma);
    void maakToe();
    std::optional<Gelees> lees(const QString &sleutel) const;
    bool voer(const char *sql);

    mutable std::mutex m_slot;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_kies = nullptr;
    sqlite3_stmt *m_sleutels = nullptr;
    sqlite3_stmt *m_stel = nullptr;
    sqlite3_stmt *m_verwyder = nullptr;
    QString m_suite;
    QString m_leer;
    QString m_opsyGesit;
    QList<Verandering> m_hangend;
    std::function<void(bool)> m_opSkryf;
};

} // namespace brenvala::linux_host
