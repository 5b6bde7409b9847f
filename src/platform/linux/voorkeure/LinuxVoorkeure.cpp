#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include "platform/linux/Gids.h"
#include "platform/linux/Logboek.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace brenvala::linux_host {

namespace {

constexpr QLatin1String voorvoegsel{"qz."};
constexpr int wagMs = 500;

bool isBeskadig(int kode)
{
    const int primer = kode & 0xff;
    return primer == SQLITE_CORRUPT || primer == SQLITE_NOTADB;
}

// Lone surrogates become U+FFFD.
QByteArray utf8(const QString &teks)
{
    QStringEncoder enkodeerder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return enkodeerder.encode(teks);
}

// Keeps a leading byte-order mark, which QString::fromUtf8 would drop.
QString vanUtf8(const void *data, int grepe)
{
    QStringDecoder dekodeerder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return dekodeerder.decode(QByteArrayView(static_cast<const char *>(data), grepe));
}

void bindTeks(sqlite3_stmt *stmt, int plek, const QString &teks)
{
    const QByteArray grepe = utf8(teks);
    sqlite3_bind_text64(stmt, plek, grepe.constData(), static_cast<sqlite3_uint64>(grepe.size()), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

// The leading part of a text read as a number: white space, sign, leading zeros.
qsizetype slaVoorloopOor(const QString &teks, bool *negatief)
{
    qsizetype i = 0;
    while (i < teks.size() && teks[i].isSpace())
        ++i;
    if (i < teks.size() && (teks[i] == u'+' || teks[i] == u'-')) {
        if (negatief)
            *negatief = teks[i] == u'-';
        ++i;
    }
    while (i < teks.size() && teks[i] == u'0')
        ++i;
    return i;
}

// A text read as a boolean: true when it starts (after white space, sign and zeros)
// with Y, y, T, t or a digit 1-9.
bool teksAsBoolean(const QString &teks)
{
    const qsizetype i = slaVoorloopOor(teks, nullptr);
    if (i >= teks.size())
        return false;
    const QChar c = teks[i];
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

// A text read as an integer: its leading ASCII digits with sign, saturated; else 0.
qint64 teksAsHeelgetal(const QString &teks)
{
    bool negatief = false;
    qsizetype i = slaVoorloopOor(teks, &negatief);
    quint64 grootte = 0;
    constexpr quint64 perk = static_cast<quint64>(std::numeric_limits<qint64>::max()) + 1;
    for (; i < teks.size() && teks[i] >= u'0' && teks[i] <= u'9'; ++i) {
        grootte = grootte * 10 + static_cast<quint64>(teks[i].unicode() - u'0');
        if (grootte > perk) {
            grootte = perk;
            break;
        }
    }
    if (negatief)
        return grootte >= perk ? std::numeric_limits<qint64>::min() : -static_cast<qint64>(grootte);
    return grootte >= perk ? std::numeric_limits<qint64>::max() : static_cast<qint64>(grootte);
}

// Puts a damaged database and its companions aside under a new name.
QString sitOpsy(const QString &pad)
{
    const QString stempel = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString nuut = pad + QStringLiteral(".beskadig-") + stempel;
    for (int n = 1; QFile::exists(nuut) || QFile::exists(nuut + QStringLiteral("-wal")); ++n)
        nuut = pad + QStringLiteral(".beskadig-") + stempel + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(pad, nuut))
        return {};
    // A log left beside the fresh file would be taken for its own: moved along, or removed.
    for (const QString &agter : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString metgesel = pad + agter;
        if (QFile::exists(metgesel) && !QFile::rename(metgesel, nuut + agter) && !QFile::remove(metgesel))
            return {};
    }
    return nuut;
}

// Makes the file exist and be readable and writable by the user alone, so that SQLite
// gives its log files the same mode. Refuses a symbolic link.
bool maakPrivaatLeer(const QString &pad)
{
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool goed = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return goed;
}

} // namespace

struct LinuxVoorkeure::Gelees {
    Soort soort;
    QString teks;
    qint64 getal = 0;
};

LinuxVoorkeure::LinuxVoorkeure(const QString &suite, const QString &gids, Berging berging)
{
    // The name becomes part of a file name: ASCII letters, digits and "_" only.
    const auto toegelaat = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    };
    if (suite.isEmpty() || !std::all_of(suite.cbegin(), suite.cend(), toegelaat))
        throw std::invalid_argument("suite");
    m_suite = suite;

    const QString pad = (gids.isEmpty() ? dataGidsPad() : gids) + QLatin1Char('/') + suite + QStringLiteral(".sqlite");
    if (berging == Berging::Leer && maakPrivaatGids(QFileInfo(pad).path())) {
        Oop uitslag = maakPrivaatLeer(pad) ? maakOop(pad) : Oop::Fout;
        if (uitslag == Oop::Beskadig) {
            maakToe();
            m_opsyGesit = sitOpsy(pad);
            if (m_opsyGesit.isEmpty())
                qCWarning(lcPlatform) << "preference suite" << suite << "is damaged and could not be put aside";
            else
                qCWarning(lcPlatform) << "preference suite" << suite << "was damaged; put aside, and a new one started";
            uitslag = !m_opsyGesit.isEmpty() && maakPrivaatLeer(pad) ? maakOop(pad) : Oop::Fout;
        }
        if (uitslag == Oop::Goed) {
            m_leer = pad;
            return;
        }
        maakToe();
    }
    // Values last as long as the process, starting from the file's when it can be read.
    qCWarning(lcPlatform) << "preference suite" << suite << "runs in memory: its changes last until the app closes";
    if (maakOop(QStringLiteral(":memory:"), SQLITE_OPEN_URI) != Oop::Goed)
        throw std::runtime_error("sqlite");
    saai(pad);
}

LinuxVoorkeure::~LinuxVoorkeure()
{
    // A last try for changes a full disk kept back.
    if (!m_hangend.isEmpty() && skryf(m_hangend))
        m_hangend.clear();
    if (!m_hangend.isEmpty())
        qCWarning(lcPlatform) << "preference suite" << m_suite << "closes with" << m_hangend.size()
                              << "changes that could not be stored; they are lost";
    maakToe();
}

void LinuxVoorkeure::setOpSkryf(std::function<void(bool)> op)
{
    std::lock_guard hou(m_slot);
    m_opSkryf = std::move(op);
}

bool LinuxVoorkeure::hangend() const
{
    std::lock_guard hou(m_slot);
    return !m_hangend.isEmpty();
}

void LinuxVoorkeure::probeerWeer()
{
    if (hangend())
        voerUit({});
}

void LinuxVoorkeure::saai(const QString &pad)
{
    if (!QFileInfo::exists(pad))
        return;
    sqlite3_stmt *heg = nullptr;
    if (sqlite3_prepare_v2(m_db, "ATTACH DATABASE ?1 AS bron", -1, &heg, nullptr) != SQLITE_OK)
        return;
    const QByteArray uri = QByteArrayLiteral("file:") + QUrl::toPercentEncoding(pad, "/");
    // Read as SQLite reads a file another connection may write; a folder that cannot be
    // written keeps that from working, and then as a file that does not change.
    for (const char *vrae : {"?mode=ro", "?mode=ro&immutable=1"}) {
        const QByteArray naam = uri + vrae;
        sqlite3_bind_text(heg, 1, naam.constData(), static_cast<int>(naam.size()), SQLITE_TRANSIENT);
        const int kode = sqlite3_step(heg);
        sqlite3_reset(heg);
        if (kode != SQLITE_DONE)
            continue;
        const bool gelees =
            toets("PRAGMA bron.quick_check") == SQLITE_OK
            && voer(
                "INSERT OR REPLACE INTO main.voorkeure (sleutel, soort, waarde) "
                "SELECT sleutel, soort, waarde FROM bron.voorkeure WHERE sleutel IS NOT NULL AND soort IS NOT NULL");
        voer("DETACH DATABASE bron");
        if (gelees) {
            qCDebug(lcPlatform) << "preference suite" << m_suite << "starts from its file, read only";
            break;
        }
        voer("DELETE FROM main.voorkeure");
    }
    sqlite3_finalize(heg);
}

bool LinuxVoorkeure::voer(const char *sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool LinuxVoorkeure::eersteIsNul(const char *pragma)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, pragma, -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    const bool nul = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int64(stmt, 0) == 0;
    sqlite3_finalize(stmt);
    return nul;
}

bool LinuxVoorkeure::leegLeer()
{
    return eersteIsNul("PRAGMA page_count");
}

int LinuxVoorkeure::toets(const char *pragma)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, pragma, -1, &stmt, nullptr) != SQLITE_OK)
        return sqlite3_errcode(m_db);
    const int stap = sqlite3_step(stmt);
    const bool heel = stap == SQLITE_ROW
        && QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))) == "ok"
        && sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);
    return heel ? SQLITE_OK : stap == SQLITE_ROW ? SQLITE_CORRUPT : stap;
}

// Opens and checks the database. A file that SQLite calls corrupt or not a database,
// that fails its check or holds a table of another shape, is damaged.
LinuxVoorkeure::Oop LinuxVoorkeure::maakOop(const QString &pad, int ekstra)
{
    const auto fout = [](int kode) { return isBeskadig(kode) ? Oop::Beskadig : Oop::Fout; };
    const int vlae = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | ekstra;
    const int kode = sqlite3_open_v2(QFile::encodeName(pad).constData(), &m_db, vlae, nullptr);
    if (kode != SQLITE_OK)
        return fout(kode);
    sqlite3_busy_timeout(m_db, wagMs);

    if (const int heel = toets("PRAGMA quick_check"); heel != SQLITE_OK)
        return fout(heel);

    // A new, empty file takes the log mode before its table, so that making it costs one
    // write instead of a journalled one and a second to switch modes.
    if (leegLeer() && (!voer("PRAGMA journal_mode=WAL") || !voer("PRAGMA synchronous=NORMAL")))
        return fout(sqlite3_errcode(m_db));
    if (!voer("CREATE TABLE IF NOT EXISTS voorkeure ("
              "sleutel TEXT PRIMARY KEY NOT NULL, soort INTEGER NOT NULL, waarde) WITHOUT ROWID"))
        return fout(sqlite3_errcode(m_db));
    const bool voorberei = sqlite3_prepare_v3(m_db, "SELECT soort, waarde FROM voorkeure WHERE sleutel = ?1", -1,
                                              SQLITE_PREPARE_PERSISTENT, &m_kies, nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v3(m_db, "SELECT sleutel FROM voorkeure", -1, SQLITE_PREPARE_PERSISTENT, &m_sleutels,
                              nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v3(m_db, "INSERT OR REPLACE INTO voorkeure (sleutel, soort, waarde) VALUES (?1, ?2, ?3)", -1,
                              SQLITE_PREPARE_PERSISTENT, &m_stel, nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v3(m_db, "DELETE FROM voorkeure WHERE sleutel = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                              &m_verwyder, nullptr)
            == SQLITE_OK;
    if (!voorberei)
        return Oop::Beskadig;
    // Only now, so that a file put aside is left as it was found.
    if (!voer("PRAGMA journal_mode=WAL") || !voer("PRAGMA synchronous=NORMAL"))
        return fout(sqlite3_errcode(m_db));
    return Oop::Goed;
}

void LinuxVoorkeure::maakToe()
{
    for (sqlite3_stmt **stmt : {&m_kies, &m_sleutels, &m_stel, &m_verwyder}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

std::optional<LinuxVoorkeure::Gelees> LinuxVoorkeure::lees(const QString &sleutel) const
{
    std::lock_guard hou(m_slot);
    // A change not stored yet is what the store holds.
    for (auto it = m_hangend.crbegin(); it != m_hangend.crend(); ++it) {
        if (it->sleutel != sleutel)
            continue;
        if (it->soort == Verandering::Soort::Verwyder)
            return std::nullopt;
        return std::visit(
            [](const auto &w) -> std::optional<Gelees> {
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, std::monostate>)
                    return std::nullopt;
                else if constexpr (std::is_same_v<W, QString>)
                    return Gelees{Soort::Teks, w, 0};
                else if constexpr (std::is_same_v<W, bool>)
                    return Gelees{Soort::Boolean, {}, w ? 1 : 0};
                else
                    return Gelees{Soort::Heelgetal, {}, static_cast<qint64>(w)};
            },
            it->waarde);
    }
    std::optional<Gelees> uit;
    bindTeks(m_kies, 1, voorvoegsel + sleutel);
    if (sqlite3_step(m_kies) == SQLITE_ROW) {
        const auto soort = static_cast<Soort>(sqlite3_column_int(m_kies, 0));
        if (soort == Soort::Teks)
            uit = Gelees{soort, vanUtf8(sqlite3_column_text(m_kies, 1), sqlite3_column_bytes(m_kies, 1)), 0};
        else
            uit = Gelees{soort, {}, sqlite3_column_int64(m_kies, 1)};
    }
    // Resetting ends the read, so that a checkpoint is never held up.
    sqlite3_reset(m_kies);
    sqlite3_clear_bindings(m_kies);
    return uit;
}

std::optional<QString> LinuxVoorkeure::getString(const QString &sleutel, const std::optional<QString> &verstek) const
{
    const auto gelees = lees(sleutel);
    if (!gelees)
        return verstek;
    if (gelees->soort == Soort::Teks)
        return gelees->teks;
    return QString::number(gelees->getal);
}

bool LinuxVoorkeure::getBoolean(const QString &sleutel, bool verstek) const
{
    const auto gelees = lees(sleutel);
    if (!gelees)
        return verstek;
    return gelees->soort == Soort::Teks ? teksAsBoolean(gelees->teks) : gelees->getal != 0;
}

qint64 LinuxVoorkeure::getLong(const QString &sleutel, qint64 verstek) const
{
    const auto gelees = lees(sleutel);
    if (!gelees)
        return verstek;
    return gelees->soort == Soort::Teks ? teksAsHeelgetal(gelees->teks) : gelees->getal;
}

qint32 LinuxVoorkeure::getInt(const QString &sleutel, qint32 verstek) const
{
    const auto gelees = lees(sleutel);
    if (!gelees)
        return verstek;
    const qint64 getal = gelees->soort == Soort::Teks ? teksAsHeelgetal(gelees->teks) : gelees->getal;
    // The low 32 bits, two's complement.
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(getal)));
}

bool LinuxVoorkeure::contains(const QString &sleutel) const
{
    return lees(sleutel).has_value();
}

QSet<QString> LinuxVoorkeure::sleutels() const
{
    std::lock_guard hou(m_slot);
    QSet<QString> stel;
    while (sqlite3_step(m_sleutels) == SQLITE_ROW) {
        const QString sleutel = vanUtf8(sqlite3_column_text(m_sleutels, 0), sqlite3_column_bytes(m_sleutels, 0));
        if (sleutel.startsWith(voorvoegsel))
            stel.insert(sleutel.mid(voorvoegsel.size()));
    }
    sqlite3_reset(m_sleutels);
    for (const Verandering &v : m_hangend) {
        if (v.soort == Verandering::Soort::Verwyder || std::holds_alternative<std::monostate>(v.waarde))
            stel.remove(v.sleutel);
        else
            stel.insert(v.sleutel);
    }
    return stel;
}

bool LinuxVoorkeure::voerUit(const QList<Verandering> &veranderings)
{
    std::function<void(bool)> op;
    bool gestoor = false;
    {
        std::lock_guard hou(m_slot);
        // What failed before goes first, so that the newer values win.
        QList<Verandering> alles = m_hangend + veranderings;
        gestoor = skryf(alles);
        if (gestoor) {
            m_hangend.clear();
        } else {
            // Kept, the last change of each key only.
            QList<Verandering> laaste;
            QSet<QString> gesien;
            for (auto it = alles.crbegin(); it != alles.crend(); ++it)
                if (!gesien.contains(it->sleutel)) {
                    gesien.insert(it->sleutel);
                    laaste.prepend(*it);
                }
            m_hangend = std::move(laaste);
        }
        op = m_opSkryf;
    }
    if (op)
        op(gestoor);
    return gestoor;
}

bool LinuxVoorkeure::skryf(const QList<Verandering> &veranderings)
{
    // The reason only: SQLite's words for the result code, never a key's value.
    const auto misluk = [this](const char *stap) {
        qCDebug(lcPlatform) << "preference write to" << m_suite << "failed at" << stap << ":"
                            << sqlite3_errstr(sqlite3_extended_errcode(m_db));
        return false;
    };
    if (!voer("BEGIN IMMEDIATE"))
        return misluk("begin");
    for (const Verandering &v : veranderings) {
        const QString sleutel = voorvoegsel + v.sleutel;
        sqlite3_stmt *stmt = m_stel;
        if (v.soort == Verandering::Soort::Verwyder || std::holds_alternative<std::monostate>(v.waarde)) {
            stmt = m_verwyder;
            bindTeks(stmt, 1, sleutel);
        } else {
            bindTeks(stmt, 1, sleutel);
            if (const QString *teks = std::get_if<QString>(&v.waarde)) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Soort::Teks));
                bindTeks(stmt, 3, *teks);
            } else if (const bool *b = std::get_if<bool>(&v.waarde)) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Soort::Boolean));
                sqlite3_bind_int64(stmt, 3, *b ? 1 : 0);
            } else if (const qint32 *i = std::get_if<qint32>(&v.waarde)) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Soort::Heelgetal));
                sqlite3_bind_int64(stmt, 3, *i);
            } else {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Soort::Heelgetal));
                sqlite3_bind_int64(stmt, 3, std::get<qint64>(v.waarde));
            }
        }
        const int kode = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (kode != SQLITE_DONE) {
            misluk("step");
            voer("ROLLBACK");
            return false;
        }
    }
    if (!voer("COMMIT")) {
        misluk("commit");
        voer("ROLLBACK");
        return false;
    }
    return true;
}

bool LinuxVoorkeure::spoel()
{
    std::lock_guard hou(m_slot);
    if (m_leer.isEmpty())
        return false;
    // One row: whether it was blocked, the log's frames, the frames written back.
    const bool gespoel = eersteIsNul("PRAGMA wal_checkpoint(FULL)");
    if (!gespoel)
        qCDebug(lcPlatform) << "checkpoint of" << m_suite << "did not complete";
    return gespoel;
}

} // namespace brenvala::linux_host
