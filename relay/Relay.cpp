#include "Relay.h"

#include "core/kripto/Gelyk.h"
#include "core/kripto/Sha256.h"
#include "core/lewendig/TafelSleutels.h"

#include <httplib.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <unordered_map>

namespace brenvala::relay {
namespace {

constexpr int64_t LEEF_MS = 1209600000; // 14 days
constexpr size_t MAKS_CT = 60000;
constexpr size_t TOKEN_LENGTE = 43;
const char *const LID = "X-Brenvala-Lid";
const char *const GASHEER = "X-Brenvala-Gasheer";

int64_t nou()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool isB64url(const std::string &s)
{
    for (const unsigned char c : s) {
        const bool goed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!goed)
            return false;
    }
    return true;
}

bool isToken(const std::string &s)
{
    return s.size() == TOKEN_LENGTE && isB64url(s);
}

// Only a hash of each token is kept, so the data file holds nothing that opens a table.
QByteArray hashVan(const std::string &token)
{
    return Sha256::hash(QByteArray::fromStdString(token));
}

void antwoord(httplib::Response &res, int status, const std::string &json)
{
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content(json, "application/json");
}

void fout(httplib::Response &res, int status, const char *woord)
{
    antwoord(res, status, std::string("{\"fout\":\"") + woord + "\"}");
}

struct Stelling {
    sqlite3_stmt *s = nullptr;
    Stelling(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Stelling() { sqlite3_finalize(s); }
    Stelling(const Stelling &) = delete;
    Stelling &operator=(const Stelling &) = delete;
    explicit operator bool() const { return s != nullptr; }
    void bind(int i, const std::string &t) { sqlite3_bind_text(s, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT); }
    void bind(int i, const QByteArray &b) { sqlite3_bind_blob(s, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT); }
    void bind(int i, int64_t v) { sqlite3_bind_int64(s, i, v); }
    int stap() { return sqlite3_step(s); }
    int64_t getal(int k) const { return sqlite3_column_int64(s, k); }
    std::string teks(int k) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, k));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, k))) : std::string();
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
};

} // namespace

struct Relay::Binne {
    Opsies o;
    httplib::Server bediener;
    sqlite3 *db = nullptr;
    std::mutex slot; // one connection, one writer at a time
    int poort = 0;
    int64_t laasteSkoonmaak = 0;
    int64_t venster = -1;
    std::unordered_map<std::string, int> tellings;

    ~Binne()
    {
        if (db)
            sqlite3_close(db);
    }

    bool voer(const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Drops tables (and their messages) older than their life; at most once a minute.
    void skoonmaak(int64_t t)
    {
        if (t - laasteSkoonmaak < 60000)
            return;
        laasteSkoonmaak = t;
        Stelling b(db, "DELETE FROM boodskap WHERE tafel IN (SELECT id FROM tafel WHERE geskep <= ?1)");
        b.bind(1, t - LEEF_MS);
        b.stap();
        Stelling a(db, "DELETE FROM tafel WHERE geskep <= ?1");
        a.bind(1, t - LEEF_MS);
        a.stap();
    }

    // Counts one request for the table; false once the minute's bound is passed.
    bool binnePerk(const std::string &id, int64_t t)
    {
        const int64_t minuut = t / 60000;
        if (minuut != venster) {
            venster = minuut;
            tellings.clear();
        }
        return ++tellings[id] <= o.perMinuut;
    }

    // The live table of this id; nothing when there is none. A failed read sets `dbFout`,
    // so that it is never taken for a missing table.
    std::optional<Tafel> tafel(const std::string &id, int64_t t, bool &dbFout)
    {
        Stelling s(db, "SELECT lid, gasheer, laaste, geskep FROM tafel WHERE id = ?1");
        s.bind(1, id);
        const int kode = s.stap();
        dbFout = kode != SQLITE_ROW && kode != SQLITE_DONE;
        if (kode != SQLITE_ROW || s.getal(3) <= t - LEEF_MS)
            return std::nullopt;
        return Tafel{s.blob(0), s.blob(1), s.getal(2)};
    }

    // Common gate of POST and GET: bound, table, member token. Fills `res` and gives
    // nothing when the request stops here.
    std::optional<Tafel> toegang(const httplib::Request &req, httplib::Response &res, const std::string &id, int64_t t)
    {
        skoonmaak(t);
        bool dbFout = false;
        auto tf = tafel(id, t, dbFout);
        if (dbFout) {
            fout(res, 503, "stoor");
            return std::nullopt;
        }
        const std::string lid = req.get_header_value(LID);
        const bool lidGoed = tf && isToken(lid) && gelyk(hashVan(lid), tf->lid);
        // Requests without the member token count apart, so strangers cannot use up
        // the members' bound.
        if (!binnePerk(lidGoed ? id : id + "!", t)) {
            fout(res, 429, "te veel");
            return std::nullopt;
        }
        if (!tf) {
            fout(res, 404, "onbekend");
            return std::nullopt;
        }
        if (!lidGoed) {
            fout(res, 403, "verbode");
            return std::nullopt;
        }
        return tf;
    }

    void registreer(const httplib::Request &req, httplib::Response &res, const std::string &id)
    {
        const std::string lid = req.get_header_value(LID);
        const std::string gasheer = req.get_header_value(GASHEER);
        const int64_t t = nou();
        std::lock_guard hou(slot);
        skoonmaak(t);
        // Only the holder of the host token that gives this id counts against the
        // table's own bound; anything else counts apart.
        const bool gasheerGoed =
            isToken(gasheer) && TafelSleutels::idVir(QString::fromStdString(gasheer)).toStdString() == id;
        if (!binnePerk(gasheerGoed ? id : id + "!", t))
            return fout(res, 429, "te veel");
        if (!isToken(lid))
            return fout(res, 400, "lid");
        if (gasheer.empty())
            return fout(res, 401, "gasheer");
        if (!isToken(gasheer))
            return fout(res, 400, "gasheer");
        // The id is the host token's: nobody else can claim a table under it.
        if (!gasheerGoed)
            return fout(res, 403, "verbode");
        const QByteArray lidHash = hashVan(lid);
        const QByteArray gasheerHash = hashVan(gasheer);
        bool dbFout = false;
        const auto tf = tafel(id, t, dbFout);
        if (dbFout)
            return fout(res, 503, "stoor");
        if (tf) {
            // A repeated PUT (its reply was lost) is answered as before.
            if (gelyk(lidHash, tf->lid) && gelyk(gasheerHash, tf->gasheer))
                return antwoord(res, 200, "{\"ok\":true}");
            return fout(res, 409, "bestaan");
        }
        if (!voer("BEGIN IMMEDIATE"))
            return fout(res, 503, "stoor");
        // An expired table of this id may still be on disk until the next clean-up.
        Stelling weg(db, "DELETE FROM boodskap WHERE tafel = ?1");
        weg.bind(1, id);
        if (weg.stap() != SQLITE_DONE) {
            voer("ROLLBACK");
            return fout(res, 503, "stoor");
        }
        Stelling s(db, "INSERT OR REPLACE INTO tafel (id, lid, gasheer, geskep, laaste) VALUES (?1, ?2, ?3, ?4, 0)");
        s.bind(1, id);
        s.bind(2, lidHash);
        s.bind(3, gasheerHash);
        s.bind(4, t);
        if (s.stap() != SQLITE_DONE || !voer("COMMIT")) {
            voer("ROLLBACK");
            return fout(res, 503, "stoor");
        }
        antwoord(res, 201, "{\"ok\":true}");
    }

    void plaas(const httplib::Request &req, httplib::Response &res)
    {
        const std::string id = req.matches[1];
        const int64_t t = nou();
        std::lock_guard hou(slot);
        auto tf = toegang(req, res, id, t);
        if (!tf)
            return;
        std::string baan = "g";
        if (req.has_header(GASHEER)) {
            const std::string gasheer = req.get_header_value(GASHEER);
            if (!isToken(gasheer) || !gelyk(hashVan(gasheer), tf->gasheer))
                return fout(res, 403, "verbode");
            baan = "h";
        }
        if (req.body.empty())
            return fout(res, 400, "leeg");
        if (req.body.size() > MAKS_CT)
            return fout(res, 413, "te groot");
        if (!isB64url(req.body))
            return fout(res, 400, "karakter");
        if (tf->laaste >= o.maksBoodskappe)
            return fout(res, 507, "vol");
        const int64_t n = tf->laaste + 1;
        if (!voer("BEGIN IMMEDIATE"))
            return fout(res, 503, "stoor");
        Stelling s(db, "INSERT INTO boodskap (tafel, n, baan, ct) VALUES (?1, ?2, ?3, ?4)");
        s.bind(1, id);
        s.bind(2, n);
        s.bind(3, baan);
        s.bind(4, req.body);
        Stelling u(db, "UPDATE tafel SET laaste = ?2 WHERE id = ?1");
        u.bind(1, id);
        u.bind(2, n);
        if (s.stap() != SQLITE_DONE || u.stap() != SQLITE_DONE || !voer("COMMIT")) {
            voer("ROLLBACK");
            return fout(res, 503, "stoor");
        }
        antwoord(res, 201, "{\"n\":" + std::to_string(n) + "}");
    }

    void haal(const httplib::Request &req, httplib::Response &res)
    {
        const std::string id = req.matches[1];
        const int64_t t = nou();
        std::lock_guard hou(slot);
        auto tf = toegang(req, res, id, t);
        if (!tf)
            return;
        const std::string naText = req.get_param_value("na");
        if (naText.empty() || naText.size() > 18 || naText.find_first_not_of("0123456789") != std::string::npos)
            return fout(res, 400, "na");
        const int64_t na = std::stoll(naText);
        Stelling s(db, "SELECT n, baan, ct FROM boodskap WHERE tafel = ?1 AND n > ?2 ORDER BY n LIMIT ?3");
        s.bind(1, id);
        s.bind(2, na);
        s.bind(3, static_cast<int64_t>(o.bladsy));
        std::string json = "{\"boodskappe\":[";
        int getel = 0;
        int64_t hoogste = na;
        while (s.stap() == SQLITE_ROW) {
            if (getel++)
                json += ',';
            hoogste = s.getal(0);
            json += "{\"n\":" + std::to_string(hoogste) + ",\"baan\":\"" + s.teks(1) + "\",\"ct\":\"" + s.teks(2) + "\"}";
        }
        // A full page is complete up to its last message; a shorter one up to the newest.
        const int64_t tot = getel < o.bladsy ? std::max(na, tf->laaste) : hoogste;
        json += "],\"tot\":" + std::to_string(std::min(tot, tf->laaste)) + ",\"laaste\":" + std::to_string(tf->laaste) + "}";
        antwoord(res, 200, json);
    }

    void weergawe(httplib::Response &res)
    {
        if (o.weergawe.empty())
            return fout(res, 404, "geen");
        std::ifstream in(o.weergawe, std::ios::binary);
        if (!in)
            return fout(res, 404, "geen");
        std::ostringstream inhoud;
        inhoud << in.rdbuf();
        antwoord(res, 200, inhoud.str());
    }
};

Relay::Relay(Opsies opsies)
    : d(std::make_unique<Binne>())
{
    d->o = std::move(opsies);
}

Relay::~Relay() = default;

bool Relay::begin(std::string &foutTeks)
{
    if (sqlite3_open_v2(d->o.data.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        foutTeks = "kan nie die datalêer oopmaak nie";
        return false;
    }
    sqlite3_busy_timeout(d->db, 2000);
    const bool skema = d->voer("PRAGMA journal_mode=WAL") && d->voer("PRAGMA synchronous=NORMAL")
        && d->voer("CREATE TABLE IF NOT EXISTS tafel (id TEXT PRIMARY KEY, lid BLOB NOT NULL, gasheer BLOB NOT NULL,"
                   " geskep INTEGER NOT NULL, laaste INTEGER NOT NULL)")
        && d->voer("CREATE TABLE IF NOT EXISTS boodskap (tafel TEXT NOT NULL, n INTEGER NOT NULL, baan TEXT NOT NULL,"
                   " ct TEXT NOT NULL, PRIMARY KEY (tafel, n)) WITHOUT ROWID");
    if (!skema) {
        foutTeks = "kan nie die datalêer inrig nie";
        return false;
    }
    d->skoonmaak(nou());

    auto &b = d->bediener;
    b.set_payload_max_length(MAKS_CT + 4096);
    b.set_read_timeout(10, 0);
    b.set_write_timeout(10, 0);
    b.set_keep_alive_max_count(100);
    b.set_tcp_nodelay(true);
    const std::string pad = R"(/api/v1/tafel/([0-9a-f]{32}))";
    // A request without a length has no body, but the server would read one until the peer
    // closes: such a PUT is answered here, before any reading, and such a POST refused.
    b.set_pre_routing_handler([this, padRe = std::regex(pad)](const httplib::Request &q, httplib::Response &r) {
        const bool sonderLengte = !q.has_header("Content-Length") && q.get_header_value("Transfer-Encoding") != "chunked";
        if (!sonderLengte || (q.method != "POST" && q.method != "PUT"))
            return httplib::Server::HandlerResponse::Unhandled;
        std::smatch m;
        if (q.method == "POST")
            fout(r, 411, "lengte");
        else if (std::regex_match(q.path, m, padRe))
            d->registreer(q, r, m[1]);
        else
            fout(r, 404, "onbekend");
        return httplib::Server::HandlerResponse::Handled;
    });
    b.Put(pad, [this](const httplib::Request &q, httplib::Response &r) { d->registreer(q, r, q.matches[1]); });
    b.Post(pad + "/boodskappe", [this](const httplib::Request &q, httplib::Response &r) { d->plaas(q, r); });
    b.Get(pad + "/boodskappe", [this](const httplib::Request &q, httplib::Response &r) { d->haal(q, r); });
    b.Get("/weergawe.json", [this](const httplib::Request &, httplib::Response &r) { d->weergawe(r); });

    if (d->o.poort == 0) {
        d->poort = b.bind_to_any_port(d->o.adres);
        if (d->poort <= 0) {
            foutTeks = "kan nie aan 'n poort bind nie";
            return false;
        }
    } else {
        if (!b.bind_to_port(d->o.adres, d->o.poort)) {
            foutTeks = "kan nie aan die poort bind nie";
            return false;
        }
        d->poort = d->o.poort;
    }
    return true;
}

int Relay::poort() const
{
    return d->poort;
}

void Relay::luister()
{
    d->bediener.listen_after_bind();
}

void Relay::stop()
{
    d->bediener.stop();
}

void Relay::sluitEnEindig()
{
    d->slot.lock();
    sqlite3_close(d->db);
    d->db = nullptr;
    std::_Exit(0);
}

} // namespace brenvala::relay
