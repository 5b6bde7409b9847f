#include "Hanteerder.h"

#include "core/kripto/Gelyk.h"
#include "core/kripto/HmacSha256.h"
#include "core/kripto/Sha256.h"
#include "core/lewendig/TafelSleutels.h"
#include "core/platform/Klok.h"
#include "core/platform/VeiligeGrepe.h"

#include <fcntl.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <vector>

namespace brenvala::relay {
namespace {

constexpr int64_t LEEF_MS = 1209600000; // 14 days
constexpr size_t TOKEN_LENGTE = 43;
constexpr size_t ID_LENGTE = 32;
constexpr std::string_view LID = "X-Brenvala-Lid";
constexpr std::string_view GASHEER = "X-Brenvala-Gasheer";
constexpr std::string_view PAD = "/api/v1/tafel/";
constexpr std::string_view BOODSKAPPE = "/boodskappe";

// Files up to this size get the full check at start; larger ones the quick one.
constexpr int64_t HEEL_NAGAAN_TOT = 256LL << 20;

int64_t nou()
{
    return nouMillis();
}

bool isB64url(std::string_view s)
{
    for (const unsigned char c : s) {
        const bool goed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_';
        if (!goed)
            return false;
    }
    return true;
}

bool isToken(const std::string &s)
{
    return s.size() == TOKEN_LENGTE && isB64url(s);
}

bool isId(std::string_view s)
{
    return s.size() == ID_LENGTE && s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool gelykSonderKas(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

// Only a hash of each token is kept, so the data file holds nothing that opens a table.
QByteArray hashVan(const std::string &token)
{
    return Sha256::hash(QByteArray::fromStdString(token));
}

Antwoord json(int status, std::string liggaam)
{
    return {status, std::move(liggaam)};
}

Antwoord fout(int status, const char *woord)
{
    return {status, std::string("{\"fout\":\"") + woord + "\"}"};
}

// The statements of the requests, prepared once for the life of the connection.
struct StellingKas {
    sqlite3 *db = nullptr;
    std::unordered_map<std::string_view, sqlite3_stmt *> stellings;

    sqlite3_stmt *neem(const char *sql)
    {
        sqlite3_stmt *&s = stellings[sql];
        if (!s)
            sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return s;
    }
    void sluit()
    {
        for (auto &[sql, s] : stellings)
            sqlite3_finalize(s);
        stellings.clear();
    }
};

// One use of a statement: from the connection's kept ones (never two uses of the same SQL
// at once), or prepared for this one use alone.
struct Stelling {
    sqlite3_stmt *s = nullptr;
    bool eie = false;
    Stelling(sqlite3 *db, const char *sql) : eie(true) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    Stelling(StellingKas &kas, const char *sql) : s(kas.neem(sql)) {}
    ~Stelling()
    {
        if (eie) {
            sqlite3_finalize(s);
        } else if (s) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    }
    Stelling(const Stelling &) = delete;
    Stelling &operator=(const Stelling &) = delete;
    void bind(int i, std::string_view t)
    {
        sqlite3_bind_text(s, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, const QByteArray &b)
    {
        sqlite3_bind_blob(s, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, int64_t v) { sqlite3_bind_int64(s, i, v); }
    int stap() { return s ? sqlite3_step(s) : SQLITE_ERROR; }
    int64_t getal(int k) const { return sqlite3_column_int64(s, k); }
    std::string_view teks(int k) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, k));
        return p ? std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(s, k))) : std::string_view();
    }
    QByteArray blob(int k) const
    {
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(s, k)), sqlite3_column_bytes(s, k));
    }
};

struct Tafel {
    QByteArray lid;
    QByteArray gasheer;
    int64_t laaste = 0;
    int64_t grepe = 0; // message bytes, both lanes
    int64_t nH = 0; // messages in the host lane
    int64_t grepeH = 0; // message bytes in the host lane
    QByteArray skepper; // the keyed hash of the address that created it; empty in older files
};

constexpr int SLEUTEL_LENGTE = 32;

// Reads the key kept beside the data file, or makes it when there is none. False, with
// `fout` set, when it cannot be read or made, or is not a key.
bool skepperSleutel(const std::string &pad, QByteArray &sleutel, std::string &fout)
{
    if (const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0 || errno != ENOENT) {
        char inhoud[SLEUTEL_LENGTE + 1];
        const ssize_t n = fd >= 0 ? ::read(fd, inhoud, sizeof inhoud) : -1;
        if (fd >= 0)
            ::close(fd);
        if (n == SLEUTEL_LENGTE) {
            sleutel = QByteArray(inhoud, SLEUTEL_LENGTE);
            return true;
        }
        if (n < 0) {
            fout = "kan nie die sleutellêer " + pad + " lees nie";
            return false;
        }
        fout = "die sleutellêer " + pad
            + " is beskadig; skuif dit weg om met 'n nuwe sleutel te begin (elke adres se deel van die stoor begin dan van voor)";
        return false;
    }
    // Written whole under another name first, so that a crash never leaves half a key.
    const QByteArray nuut = veiligeGrepe(SLEUTEL_LENGTE);
    const std::string tydelik = pad + ".nuut";
    const int fd = ::open(tydelik.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool geskryf = fd >= 0 && ::write(fd, nuut.constData(), SLEUTEL_LENGTE) == SLEUTEL_LENGTE && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!geskryf || ::rename(tydelik.c_str(), pad.c_str()) != 0) {
        ::unlink(tydelik.c_str());
        fout = "kan nie die sleutellêer " + pad + " skryf nie";
        return false;
    }
    sleutel = nuut;
    return true;
}

// Counts per key in fixed windows; all counts start afresh with each window. The keys a
// window holds are bounded: past the bound the coldest key (untouched the longest) makes
// room, so a flood of new keys costs the counts of quiet keys, never a refusal of a key
// that has not passed its own bound.
class Venster
{
public:
    explicit Venster(size_t maks = 200000) : m_maks(std::max<size_t>(1, maks)) {}

    // Counts one more for `sleutel`; false once the window's `perk` is passed.
    bool tel(const std::string &sleutel, int64_t tydvak, int perk)
    {
        if (tydvak != m_venster) {
            m_venster = tydvak;
            // A window that held a flood of keys gives their memory back to the system.
            const bool baie = m_tellings.size() > 10000;
            m_tellings = {};
            m_orde = {};
            if (baie)
                ::malloc_trim(0);
        }
        auto it = m_tellings.find(sleutel);
        if (it == m_tellings.end()) {
            if (m_tellings.size() >= m_maks) {
                m_tellings.erase(*m_orde.back());
                m_orde.pop_back();
            }
            it = m_tellings.emplace(sleutel, Telling{}).first;
            m_orde.push_front(&it->first);
            it->second.plek = m_orde.begin();
        } else {
            m_orde.splice(m_orde.begin(), m_orde, it->second.plek);
        }
        return ++it->second.n <= perk;
    }

    int telling(const std::string &sleutel, int64_t tydvak) const
    {
        if (tydvak != m_venster)
            return 0;
        const auto it = m_tellings.find(sleutel);
        return it == m_tellings.end() ? 0 : it->second.n;
    }

private:
    struct Telling {
        int n = 0;
        std::list<const std::string *>::iterator plek;
    };
    size_t m_maks;
    int64_t m_venster = -1;
    std::unordered_map<std::string, Telling> m_tellings;
    std::list<const std::string *> m_orde; // the hottest first; points at the keys above
};

} // namespace

const std::string *Versoek::kop(std::string_view naam) const
{
    for (const auto &[k, w] : koppe) {
        if (gelykSonderKas(k, naam))
            return &w;
    }
    return nullptr;
}

struct Hanteerder::Binne {
    Opsies o;
    sqlite3 *db = nullptr;
    StellingKas kas;
    std::mutex slot; // one connection, one writer at a time
    int64_t laasteSkoonmaak = 0;
    int64_t totaalGrepe = 0; // message bytes of all tables
    // Every budget counts per client address first: a member's requests under its address,
    // table and lane; everything else (unknown ids, wrong tokens, new tables) under the
    // asker's address alone, so a flood costs the one who sends it.
    Venster lede;
    Venster vreemdes;
    Venster nuutPerUur;
    // Key of the hashes that stand for guest addresses; it lives in memory only, so the
    // file never holds anything that gives an address back.
    QByteArray adresSleutel = veiligeGrepe(32);
    // Key of the hashes that stand for the address that created each table. An address's
    // share of the store must outlive a restart, so it is kept, in a file of its own beside
    // the data file: the data file alone (a backup, say) gives no address back.
    QByteArray skepperSleutel;
    // What the live tables hold, by the address that created them (its keyed hash).
    std::unordered_map<QByteArray, int64_t> skepperGrepe;
    // Checkpoints of the log run on a connection and thread of their own, so that their
    // disk syncs never hold up a request.
    std::thread kontrolepunt;
    std::mutex wagSlot;
    std::condition_variable wag;
    bool klaar = false;

    explicit Binne(Opsies opsies)
        : o(std::move(opsies)), lede(static_cast<size_t>(o.sleutels)), vreemdes(static_cast<size_t>(o.sleutels)),
          nuutPerUur(static_cast<size_t>(o.sleutels))
    {
    }

    ~Binne()
    {
        stopKontrolepunt();
        kas.sluit();
        if (db)
            sqlite3_close(db);
    }

    void stopKontrolepunt()
    {
        {
            std::lock_guard hou(wagSlot);
            klaar = true;
        }
        wag.notify_all();
        if (kontrolepunt.joinable())
            kontrolepunt.join();
    }

    void beginKontrolepunt()
    {
        sqlite3 *ander = nullptr;
        if (sqlite3_open_v2(o.data.c_str(), &ander, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(ander);
            voer("PRAGMA wal_autocheckpoint=1000");
            return;
        }
        sqlite3_busy_timeout(ander, 1000);
        kontrolepunt = std::thread([this, ander] {
            std::unique_lock hou(wagSlot);
            while (!wag.wait_for(hou, std::chrono::seconds(1), [this] { return klaar; }))
                sqlite3_exec(ander, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
            sqlite3_close(ander);
        });
    }

    bool voer(const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Whether the file passes its check: the full one up to a size, the quick one past
    // it. A check that cannot run for another reason than damage sets `foutTeks`.
    bool heel(std::string &waarom, std::string &foutTeks)
    {
        std::error_code fs;
        const auto grootte = std::filesystem::file_size(o.data, fs);
        if (fs || grootte == 0)
            return true; // a new file
        const auto kan = [&] {
            const int kode = sqlite3_errcode(db);
            waarom = sqlite3_errmsg(db);
            if (kode != SQLITE_CORRUPT && kode != SQLITE_NOTADB)
                foutTeks = "kan nie die datalêer lees nie (" + waarom + ")";
            return false;
        };
        Stelling s(db,
                   static_cast<int64_t>(grootte) <= HEEL_NAGAAN_TOT ? "PRAGMA integrity_check(10)"
                                                                    : "PRAGMA quick_check(10)");
        if (!s.s)
            return kan();
        int kode = 0;
        std::string eerste;
        while ((kode = s.stap()) == SQLITE_ROW) {
            if (eerste.empty())
                eerste = s.teks(0);
        }
        if (kode != SQLITE_DONE)
            return kan();
        if (eerste != "ok") {
            waarom = eerste;
            return false;
        }
        return true;
    }

    // Counts what the tables hold afresh: in all, and by the address that created them.
    void telTotaal()
    {
        Stelling s(kas, "SELECT COALESCE(SUM(grepe), 0) FROM tafel");
        totaalGrepe = s.stap() == SQLITE_ROW ? s.getal(0) : 0;
        skepperGrepe.clear();
        Stelling p(kas, "SELECT skepper, SUM(grepe) FROM tafel WHERE skepper IS NOT NULL GROUP BY skepper");
        while (p.stap() == SQLITE_ROW)
            skepperGrepe[p.blob(0)] = p.getal(1);
    }

    // Drops tables (and their messages) older than their life; at most once a minute.
    void skoonmaak(int64_t t)
    {
        if (t - laasteSkoonmaak < 60000)
            return;
        laasteSkoonmaak = t;
        Stelling b(kas, "DELETE FROM boodskap WHERE tafel IN (SELECT id FROM tafel WHERE geskep <= ?1)");
        b.bind(1, t - LEEF_MS);
        b.stap();
        Stelling g(kas, "DELETE FROM gas_adres WHERE tafel IN (SELECT id FROM tafel WHERE geskep <= ?1)");
        g.bind(1, t - LEEF_MS);
        g.stap();
        Stelling a(kas, "DELETE FROM tafel WHERE geskep <= ?1");
        a.bind(1, t - LEEF_MS);
        a.stap();
        telTotaal();
    }

    // A guest address as the file keeps it: a keyed hash, apart for each table.
    QByteArray adresHash(const std::string &id, const std::string &adres) const
    {
        return HmacSha256::mac(adresSleutel, QByteArray::fromStdString(id + '|' + adres));
    }

    // The address that creates a table, as the file keeps it: a keyed hash.
    QByteArray skepperHash(const std::string &adres) const
    {
        return HmacSha256::mac(skepperSleutel, QByteArray::fromStdString(adres));
    }

    // Counts one request under `sleutel`; false once the minute's bound is passed.
    bool binnePerk(Venster &w, const std::string &sleutel, int64_t t) { return w.tel(sleutel, t / 60000, o.perMinuut); }

    // The live table of this id; nothing when there is none. A failed read sets `dbFout`,
    // so that it is never taken for a missing table.
    std::optional<Tafel> tafel(std::string_view id, int64_t t, bool &dbFout)
    {
        Stelling s(kas, "SELECT lid, gasheer, laaste, geskep, grepe, n_h, grepe_h, skepper FROM tafel WHERE id = ?1");
        s.bind(1, id);
        const int kode = s.stap();
        dbFout = kode != SQLITE_ROW && kode != SQLITE_DONE;
        if (kode != SQLITE_ROW || s.getal(3) <= t - LEEF_MS)
            return std::nullopt;
        return Tafel{s.blob(0), s.blob(1), s.getal(2), s.getal(4), s.getal(5), s.getal(6), s.blob(7)};
    }

    // Common gate of POST and GET: table, member token, and the bound of the sender's lane
    // at its address. Gives the table and whether the valid host token came along.
    std::optional<std::pair<Tafel, bool>> toegang(const Versoek &v, const std::string &id, int64_t t, Antwoord &a)
    {
        skoonmaak(t);
        bool dbFout = false;
        auto tf = tafel(id, t, dbFout);
        if (dbFout) {
            a = fout(503, "stoor");
            return std::nullopt;
        }
        const std::string *lid = v.kop(LID);
        const bool lidGoed = tf && lid && isToken(*lid) && gelyk(hashVan(*lid), tf->lid);
        const std::string *gasheer = v.kop(GASHEER);
        const bool gasheerGoed = lidGoed && gasheer && isToken(*gasheer) && gelyk(hashVan(*gasheer), tf->gasheer);
        // Each lane at each address has its own bound, so one member cannot spend the
        // others' share; requests without the member token count under the asker's
        // address alone, so neither strangers nor made-up ids spend anyone else's.
        const bool perk = lidGoed ? binnePerk(lede, v.adres + (gasheerGoed ? "|h|" : "|g|") + id, t)
                                  : binnePerk(vreemdes, v.adres, t);
        if (!perk) {
            a = fout(429, "te veel");
            return std::nullopt;
        }
        if (!tf) {
            a = fout(404, "onbekend");
            return std::nullopt;
        }
        if (!lidGoed) {
            a = fout(403, "verbode");
            return std::nullopt;
        }
        return std::pair{*tf, gasheerGoed};
    }

    Antwoord registreer(const Versoek &v, const std::string &id)
    {
        const std::string lid = v.kop(LID) ? *v.kop(LID) : std::string();
        const std::string gasheer = v.kop(GASHEER) ? *v.kop(GASHEER) : std::string();
        const int64_t t = nou();
        const bool gasheerGoed = isToken(gasheer)
            && TafelSleutels::idVir(QString::fromStdString(gasheer)).toStdString() == id;
        std::lock_guard hou(slot);
        skoonmaak(t);
        bool dbFout = false;
        const auto tf = gasheerGoed ? tafel(id, t, dbFout) : std::nullopt;
        // Only the holder of the host token of a registered table counts against the
        // table's own bound; anything else, a new table too, counts under its address.
        const QByteArray gasheerHash = gasheerGoed ? hashVan(gasheer) : QByteArray();
        const bool eie = tf && gelyk(gasheerHash, tf->gasheer);
        if (!(eie ? binnePerk(lede, v.adres + "|h|" + id, t) : binnePerk(vreemdes, v.adres, t)))
            return fout(429, "te veel");
        if (dbFout)
            return fout(503, "stoor");
        if (!isToken(lid))
            return fout(400, "lid");
        if (gasheer.empty())
            return fout(401, "gasheer");
        if (!isToken(gasheer))
            return fout(400, "gasheer");
        // The id is the host token's: nobody else can claim a table under it.
        if (!gasheerGoed)
            return fout(403, "verbode");
        const QByteArray lidHash = hashVan(lid);
        if (tf) {
            // A repeated PUT (its reply was lost) is answered as before.
            if (gelyk(lidHash, tf->lid) && eie)
                return json(200, "{\"ok\":true}");
            return fout(409, "bestaan");
        }
        const int64_t uur = t / 3600000;
        if (nuutPerUur.telling(v.adres, uur) >= o.tafelsPerUur)
            return fout(429, "tafels");
        if (!voer("BEGIN IMMEDIATE"))
            return fout(503, "stoor");
        // An expired table of this id may still be on disk until the next clean-up.
        Stelling weg(kas, "DELETE FROM boodskap WHERE tafel = ?1");
        weg.bind(1, id);
        Stelling wegAdres(kas, "DELETE FROM gas_adres WHERE tafel = ?1");
        wegAdres.bind(1, id);
        Stelling s(kas,
                   "INSERT OR REPLACE INTO tafel (id, lid, gasheer, geskep, laaste, grepe, n_h, grepe_h, skepper)"
                   " VALUES (?1, ?2, ?3, ?4, 0, 0, 0, 0, ?5)");
        s.bind(1, id);
        s.bind(2, lidHash);
        s.bind(3, gasheerHash);
        s.bind(4, t);
        s.bind(5, skepperHash(v.adres));
        const bool weggooi = weg.stap() == SQLITE_DONE;
        const int64_t weggegooi = sqlite3_changes(db);
        if (!weggooi || wegAdres.stap() != SQLITE_DONE || s.stap() != SQLITE_DONE || !voer("COMMIT")) {
            voer("ROLLBACK");
            return fout(503, "stoor");
        }
        // The bytes of an expired table replaced here leave the counts at once.
        if (weggegooi > 0)
            telTotaal();
        nuutPerUur.tel(v.adres, uur, o.tafelsPerUur);
        return json(201, "{\"ok\":true}");
    }

    Antwoord plaas(const Versoek &v, const std::string &id)
    {
        if (!v.lengteBekend)
            return fout(411, "lengte");
        const int64_t t = nou();
        std::lock_guard hou(slot);
        Antwoord a;
        const auto toe = toegang(v, id, t, a);
        if (!toe)
            return a;
        const auto &[tf, gasheer] = *toe;
        // Only the host token posts into the host lane.
        if (v.kop(GASHEER) && !gasheer)
            return fout(403, "verbode");
        if (v.liggaam.empty())
            return fout(400, "leeg");
        if (v.liggaam.size() > MAKS_CT)
            return fout(413, "te groot");
        if (!isB64url(v.liggaam))
            return fout(400, "karakter");
        const auto grootte = static_cast<int64_t>(v.liggaam.size());
        // Each lane has the table's bounds to itself, so guests who fill theirs never stop
        // the host's messages (the settlement among them).
        const int64_t getalBaan = gasheer ? tf.nH : tf.laaste - tf.nH;
        const int64_t grepeBaan = gasheer ? tf.grepeH : tf.grepe - tf.grepeH;
        if (getalBaan >= o.maksBoodskappe || grepeBaan + grootte > o.maksTafelGrepe)
            return fout(507, "vol");
        // Each guest address has a share of the guest lane, so one guest cannot fill it
        // for the others.
        const QByteArray adres = gasheer ? QByteArray() : adresHash(id, v.adres);
        if (!gasheer) {
            Stelling g(kas, "SELECT n, grepe FROM gas_adres WHERE tafel = ?1 AND adres = ?2");
            g.bind(1, id);
            g.bind(2, adres);
            const int kode = g.stap();
            if (kode != SQLITE_ROW && kode != SQLITE_DONE)
                return fout(503, "stoor");
            if (kode == SQLITE_ROW && (g.getal(0) >= o.maksGasBoodskappe || g.getal(1) + grootte > o.maksGasGrepe))
                return fout(507, "adres vol");
        }
        // What the tables of one address hold together has a bound too, so that a few
        // addresses cannot fill the store for everyone; whatever lane the post is for.
        if (!tf.skepper.isEmpty()) {
            const auto skepper = skepperGrepe.find(tf.skepper);
            const int64_t gehou = skepper == skepperGrepe.end() ? 0 : skepper->second;
            if (gehou + grootte > int64_t{o.maksGasheerMb} * 1024 * 1024)
                return fout(507, "gasheer vol");
        }
        if (totaalGrepe + grootte > int64_t{o.maksDataMb} * 1024 * 1024)
            return fout(507, "stoor vol");
        const int64_t n = tf.laaste + 1;
        if (!voer("BEGIN IMMEDIATE"))
            return fout(503, "stoor");
        Stelling s(kas, "INSERT INTO boodskap (tafel, n, baan, ct) VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, id);
        s.bind(2, n);
        s.bind(3, std::string_view(gasheer ? "h" : "g"));
        s.bind(4, v.liggaam);
        Stelling u(
            kas,
            "UPDATE tafel SET laaste = ?2, grepe = grepe + ?3, n_h = n_h + ?4, grepe_h = grepe_h + ?5 WHERE id = ?1");
        u.bind(1, id);
        u.bind(2, n);
        u.bind(3, grootte);
        u.bind(4, int64_t{gasheer ? 1 : 0});
        u.bind(5, gasheer ? grootte : 0);
        Stelling g(kas,
                   "INSERT INTO gas_adres (tafel, adres, n, grepe) VALUES (?1, ?2, 1, ?3)"
                   " ON CONFLICT (tafel, adres) DO UPDATE SET n = n + 1, grepe = grepe + excluded.grepe");
        g.bind(1, id);
        g.bind(2, adres);
        g.bind(3, grootte);
        if (s.stap() != SQLITE_DONE || u.stap() != SQLITE_DONE || (!gasheer && g.stap() != SQLITE_DONE)
            || !voer("COMMIT")) {
            voer("ROLLBACK");
            return fout(503, "stoor");
        }
        totaalGrepe += grootte;
        if (!tf.skepper.isEmpty())
            skepperGrepe[tf.skepper] += grootte;
        return json(201, "{\"n\":" + std::to_string(n) + "}");
    }

    Antwoord haal(const Versoek &v, const std::string &id, std::string_view navraag)
    {
        const int64_t t = nou();
        std::lock_guard hou(slot);
        Antwoord a;
        const auto toe = toegang(v, id, t, a);
        if (!toe)
            return a;
        const Tafel &tf = toe->first;
        std::optional<std::string_view> naText;
        while (!navraag.empty() && !naText) {
            const size_t en = navraag.find('&');
            const std::string_view deel = navraag.substr(0, en);
            if (deel.substr(0, 3) == "na=")
                naText = deel.substr(3);
            navraag = en == std::string_view::npos ? std::string_view() : navraag.substr(en + 1);
        }
        if (!naText || naText->empty() || naText->size() > 18
            || naText->find_first_not_of("0123456789") != std::string_view::npos)
            return fout(400, "na");
        const int64_t na = std::stoll(std::string(*naText));
        Stelling s(kas, "SELECT n, baan, ct FROM boodskap WHERE tafel = ?1 AND n > ?2 ORDER BY n LIMIT ?3");
        s.bind(1, id);
        s.bind(2, na);
        s.bind(3, static_cast<int64_t>(o.bladsy));
        std::string uit = "{\"boodskappe\":[";
        int getel = 0;
        int64_t hoogste = na;
        int64_t grepe = 0;
        bool vol = false;
        while (s.stap() == SQLITE_ROW) {
            const std::string_view ct = s.teks(2);
            // A page is bounded in bytes as well: a message that would pass the bound
            // starts the next page (the first one always fits, as messages are capped).
            grepe += static_cast<int64_t>(ct.size()) + 32;
            if (getel > 0 && grepe > o.bladsyGrepe) {
                vol = true;
                break;
            }
            if (getel++)
                uit += ',';
            hoogste = s.getal(0);
            uit += "{\"n\":" + std::to_string(hoogste) + ",\"baan\":\"";
            uit += s.teks(1);
            uit += "\",\"ct\":\"";
            uit += ct;
            uit += "\"}";
        }
        vol = vol || getel >= o.bladsy;
        // A full page is complete up to its last message; a shorter one up to the newest.
        const int64_t tot = vol ? hoogste : std::max(na, tf.laaste);
        uit += "],\"tot\":" + std::to_string(std::min(tot, tf.laaste)) + ",\"laaste\":" + std::to_string(tf.laaste)
            + "}";
        return json(200, std::move(uit));
    }

    Antwoord weergawe()
    {
        if (o.weergawe.empty())
            return fout(404, "geen");
        std::ifstream in(o.weergawe, std::ios::binary);
        if (!in)
            return fout(404, "geen");
        std::ostringstream inhoud;
        inhoud << in.rdbuf();
        return json(200, inhoud.str());
    }
};

Hanteerder::Hanteerder(Opsies opsies) : d(std::make_unique<Binne>(std::move(opsies))) {}

Hanteerder::~Hanteerder() = default;

Begin Hanteerder::begin(std::string &foutTeks)
{
    if (sqlite3_open_v2(d->o.data.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        foutTeks = "kan nie die datalêer oopmaak nie";
        return Begin::Fout;
    }
    sqlite3_busy_timeout(d->db, 2000);
    d->kas.db = d->db;
    // A damaged file is left as it is: a fresh one would lose every table, and a host
    // registers only once.
    if (std::string waarom; !d->heel(waarom, foutTeks)) {
        if (!foutTeks.empty())
            return Begin::Fout;
        foutTeks = "die datalêer is beskadig (" + waarom + ")";
        return Begin::Beskadig;
    }
    if (d->o.data == ":memory:")
        d->skepperSleutel = veiligeGrepe(SLEUTEL_LENGTE);
    else if (!skepperSleutel(d->o.data + "-sleutel", d->skepperSleutel, foutTeks))
        return Begin::Fout;
    // WAL with synchronous=NORMAL: a commit is in the log before its reply, so a killed
    // process loses nothing it acknowledged.
    const bool skema = d->voer("PRAGMA journal_mode=WAL") && d->voer("PRAGMA synchronous=NORMAL")
        && d->voer("CREATE TABLE IF NOT EXISTS tafel (id TEXT PRIMARY KEY, lid BLOB NOT NULL, gasheer BLOB NOT NULL,"
                   " geskep INTEGER NOT NULL, laaste INTEGER NOT NULL, grepe INTEGER NOT NULL DEFAULT 0,"
                   " n_h INTEGER NOT NULL DEFAULT 0, grepe_h INTEGER NOT NULL DEFAULT 0, skepper BLOB)")
        && d->voer("CREATE TABLE IF NOT EXISTS boodskap (tafel TEXT NOT NULL, n INTEGER NOT NULL, baan TEXT NOT NULL,"
                   " ct TEXT NOT NULL, PRIMARY KEY (tafel, n)) WITHOUT ROWID")
        && d->voer("CREATE TABLE IF NOT EXISTS gas_adres (tafel TEXT NOT NULL, adres BLOB NOT NULL, n INTEGER NOT NULL,"
                   " grepe INTEGER NOT NULL, PRIMARY KEY (tafel, adres)) WITHOUT ROWID")
        // The hashes of an earlier run were made with a key that is gone.
        && d->voer("DELETE FROM gas_adres");
    if (!skema) {
        foutTeks = "kan nie die datalêer inrig nie";
        return Begin::Fout;
    }
    // A file from before the byte counts gets the columns and their sums.
    std::vector<std::string> kolomme;
    {
        Stelling k(d->db, "SELECT name FROM pragma_table_info('tafel')");
        while (k.stap() == SQLITE_ROW)
            kolomme.emplace_back(k.teks(0));
    }
    bool bygevoeg = false;
    for (const char *kolom : {"grepe", "n_h", "grepe_h"}) {
        if (std::find(kolomme.begin(), kolomme.end(), kolom) != kolomme.end())
            continue;
        if (!d->voer((std::string("ALTER TABLE tafel ADD COLUMN ") + kolom + " INTEGER NOT NULL DEFAULT 0").c_str())) {
            foutTeks = "kan nie die datalêer inrig nie";
            return Begin::Fout;
        }
        bygevoeg = true;
    }
    // Tables from before the shares per address count for no address.
    if (std::find(kolomme.begin(), kolomme.end(), "skepper") == kolomme.end()
        && !d->voer("ALTER TABLE tafel ADD COLUMN skepper BLOB")) {
        foutTeks = "kan nie die datalêer inrig nie";
        return Begin::Fout;
    }
    if (bygevoeg
        && !d->voer(
            "UPDATE tafel SET"
            " grepe = (SELECT COALESCE(SUM(length(ct)), 0) FROM boodskap WHERE tafel = tafel.id),"
            " n_h = (SELECT COUNT(*) FROM boodskap WHERE tafel = tafel.id AND baan = 'h'),"
            " grepe_h = (SELECT COALESCE(SUM(length(ct)), 0) FROM boodskap WHERE tafel = tafel.id AND baan = 'h')")) {
        foutTeks = "kan nie die datalêer inrig nie";
        return Begin::Fout;
    }
    d->skoonmaak(nou());
    d->telTotaal();
    if (d->o.data != ":memory:" && d->voer("PRAGMA wal_autocheckpoint=0"))
        d->beginKontrolepunt();
    return Begin::Reg;
}

Antwoord Hanteerder::hanteer(const Versoek &v)
{
    std::string_view pad = v.teiken;
    std::string_view navraag;
    if (const size_t q = pad.find('?'); q != std::string_view::npos) {
        navraag = pad.substr(q + 1);
        pad = pad.substr(0, q);
    }
    if (pad == "/weergawe.json")
        return v.metode == "GET" ? d->weergawe() : fout(405, "metode");
    if (pad.substr(0, PAD.size()) != PAD)
        return fout(404, "onbekend");
    pad.remove_prefix(PAD.size());
    const std::string_view id = pad.substr(0, ID_LENGTE);
    const std::string_view rest = pad.size() >= ID_LENGTE ? pad.substr(ID_LENGTE) : std::string_view();
    if (!isId(id) || (!rest.empty() && rest != BOODSKAPPE))
        return fout(404, "onbekend");
    const std::string idTeks(id);
    if (rest.empty())
        return v.metode == "PUT" ? d->registreer(v, idTeks) : fout(405, "metode");
    if (v.metode == "POST")
        return d->plaas(v, idTeks);
    if (v.metode == "GET")
        return d->haal(v, idTeks, navraag);
    return fout(405, "metode");
}

void Hanteerder::sluit()
{
    d->stopKontrolepunt();
    d->slot.lock();
    d->kas.sluit();
    if (d->db)
        sqlite3_close(d->db);
    d->db = nullptr;
}

} // namespace brenvala::relay
