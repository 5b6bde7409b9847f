// Load on the relay over loopback, at the relay's default settings: N tables × M members,
// each member a keep-alive client from a loopback address of its own that polls every few
// seconds and posts a share of messages; beside slow and idle connections, or under one of
// the attacks that once shut members out (--aanval). Checks that every acknowledged message
// reaches every member exactly once and that every member request and every probe (a new
// table, a host's post, a newly joining member) is served, and prints requests/s, latency,
// statuses and the relay's memory and CPU. Bounded in time; it starts and ends the relay.
#include "core/lewendig/TafelSleutels.h"
#include "core/platform/VeiligeGrepe.h"
#include "core/split/B64.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <latch>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace brenvala;
using Klok = std::chrono::steady_clock;

namespace {

struct Instellings {
    std::string relay;
    int tafels = 20;
    int lede = 10;
    int sekondes = 20;
    int pollMs = 4000;
    int perAdres = 1; // members behind one address (a venue's guests on one network)
    double deel = 0.1; // share of polls followed by a post
    int stadig = 0; // clients that drip a request byte by byte
    int ledig = 0; // connections that send nothing
    std::string aanval; // ledig, lywe, vreemd, sleutels, bladsye or stoor
    int aanvalAdresse = 0;
    int aanvalPerAdres = 0;
    bool doel = false; // fail when a goal is missed
};

// 127.b.c.d for the n-th client of a group: every group has its own b.
uint32_t adres(int groep, int n)
{
    const int c = n / 250;
    return (127u << 24) | (static_cast<uint32_t>(groep + c / 250) << 16) | (static_cast<uint32_t>(c % 250) << 8)
        | static_cast<uint32_t>(1 + n % 250);
}

constexpr int LEDE = 1; // the members, one address each
constexpr int VREEMD = 60; // the stranger flood's one address
constexpr int PROEF = 70; // probes: new tables, new members, a host's posts
constexpr int AANVAL = 100; // the attack's many addresses
constexpr int VLOEDTAFELS = 90;

// A connection from `bron` to the relay; -1 when it cannot be made.
int verbind(int poort, uint32_t bron, int wagSekondes = 5)
{
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    const int een = 1;
    // The port is chosen at connect, per destination, so many source addresses do not run
    // out of ports between them.
    setsockopt(s, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &een, sizeof een);
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &een, sizeof een);
    const timeval tyd{wagSekondes, 0};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tyd, sizeof tyd);
    setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tyd, sizeof tyd);
    sockaddr_in b{};
    b.sin_family = AF_INET;
    b.sin_addr.s_addr = htonl(bron);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(poort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(s, reinterpret_cast<sockaddr *>(&b), sizeof b) == 0
        && connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
        return s;
    close(s);
    return -1;
}

bool stuurAlles(int s, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = send(s, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Whether the relay closed `s` (or reset it); reads and drops what it sent.
bool isGesluit(int s)
{
    char buf[4096];
    for (;;) {
        const ssize_t n = recv(s, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0)
            return true;
        if (n < 0)
            return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

// A member's keep-alive HTTP/1.1 connection from its own address, as the app holds one:
// a connection the relay closed while idle is opened afresh and the request sent again.
class Kliënt
{
public:
    struct Antwoord {
        int status = 0; // 0: no answer
        std::string liggaam;
    };

    Kliënt(int poort, uint32_t bron) : m_poort(poort), m_bron(bron) {}
    ~Kliënt() { sluit(); }
    Kliënt(const Kliënt &) = delete;
    Kliënt &operator=(const Kliënt &) = delete;

    Antwoord stuur(const char *metode, const std::string &pad,
                   const std::vector<std::pair<std::string, std::string>> &koppe, const std::string &liggaam = {})
    {
        std::string v = std::string(metode) + " " + pad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (const auto &[k, w] : koppe)
            v.append(k).append(": ").append(w).append("\r\n");
        if (!liggaam.empty() || std::strcmp(metode, "GET") != 0)
            v += "Content-Length: " + std::to_string(liggaam.size()) + "\r\n";
        v += "\r\n" + liggaam;
        const bool hergebruik = m_fd >= 0;
        bool iets = false;
        Antwoord a = probeer(v, iets);
        if (a.status == 0 && hergebruik && !iets)
            a = probeer(v, iets);
        return a;
    }

    long verbindings() const { return m_verbindings; }

private:
    void sluit()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        m_buffer.clear();
    }

    Antwoord probeer(const std::string &v, bool &iets)
    {
        if (m_fd < 0) {
            m_fd = verbind(m_poort, m_bron);
            if (m_fd < 0)
                return {};
            ++m_verbindings;
        }
        if (!stuurAlles(m_fd, v)) {
            sluit();
            return {};
        }
        size_t einde = std::string::npos;
        size_t lengte = 0;
        char buf[65536];
        for (;;) {
            if (einde == std::string::npos && (einde = m_buffer.find("\r\n\r\n")) != std::string::npos) {
                std::string kop = m_buffer.substr(0, einde);
                std::transform(kop.begin(), kop.end(), kop.begin(), [](unsigned char c) { return std::tolower(c); });
                const auto p = kop.find("\r\ncontent-length:");
                lengte = p == std::string::npos ? 0 : std::strtoul(kop.c_str() + p + 17, nullptr, 10);
                m_sluit = kop.find("\r\nconnection: close") != std::string::npos;
            }
            if (einde != std::string::npos && m_buffer.size() >= einde + 4 + lengte)
                break;
            const ssize_t n = recv(m_fd, buf, sizeof buf, 0);
            if (n <= 0) {
                sluit();
                return {};
            }
            iets = true;
            m_buffer.append(buf, static_cast<size_t>(n));
        }
        Antwoord a{std::atoi(m_buffer.c_str() + 9), m_buffer.substr(einde + 4, lengte)};
        m_buffer.erase(0, einde + 4 + lengte);
        if (m_sluit)
            sluit();
        return a;
    }

    int m_poort;
    uint32_t m_bron;
    int m_fd = -1;
    std::string m_buffer;
    bool m_sluit = false;
    long m_verbindings = 0;
};

struct Tafel {
    std::string gasheer, lid, id;
    std::mutex slot;
    std::map<int64_t, std::string> erken; // acknowledged number → body

    Tafel()
        : gasheer(B64::encode(veiligeGrepe(32)).toStdString()), lid(B64::encode(veiligeGrepe(32)).toStdString()),
          id(TafelSleutels::idVir(QString::fromStdString(gasheer)).toStdString())
    {
    }
    std::string pad() const { return "/api/v1/tafel/" + id; }
    std::string boodskappe() const { return pad() + "/boodskappe"; }
    std::vector<std::pair<std::string, std::string>> lidKop() const { return {{"X-Brenvala-Lid", lid}}; }
    std::vector<std::pair<std::string, std::string>> albei() const
    {
        return {{"X-Brenvala-Lid", lid}, {"X-Brenvala-Gasheer", gasheer}};
    }
};

struct Lid {
    int tafel = 0;
    bool gasheer = false;
    int64_t na = 0;
    std::map<int64_t, int> ontvang; // number → times received
    std::map<int64_t, std::string> inhoud;
};

struct Maatstaf {
    std::mutex slot;
    std::vector<double> ms;
    std::map<int, long> statusse;
    void tel(int status, double duur)
    {
        std::lock_guard hou(slot);
        ms.push_back(duur);
        ++statusse[status];
    }
};

// Statuses of the attack's own requests and the probes beside it.
struct Telling {
    std::mutex slot;
    std::map<int, long> statusse;
    void tel(int status)
    {
        std::lock_guard hou(slot);
        ++statusse[status];
    }
    std::string teks()
    {
        std::lock_guard hou(slot);
        std::string uit;
        for (const auto &[s, n] : statusse)
            uit += " " + std::to_string(s) + "=" + std::to_string(n);
        return uit.empty() ? " none" : uit;
    }
    long nieGoed()
    {
        std::lock_guard hou(slot);
        long n = 0;
        for (const auto &[s, k] : statusse)
            n += s == 200 || s == 201 ? 0 : k;
        return n;
    }
};

int64_t getalNa(const std::string &s, const char *sleutel)
{
    const auto p = s.find(sleutel);
    return p == std::string::npos ? -1 : std::atoll(s.c_str() + p + std::strlen(sleutel));
}

// Takes every message of one page; gives whether the member is up to date.
bool lees(Lid &l, const std::string &liggaam)
{
    const std::string merk = "{\"n\":";
    for (size_t p = liggaam.find(merk); p != std::string::npos; p = liggaam.find(merk, p + 1)) {
        const int64_t n = std::atoll(liggaam.c_str() + p + merk.size());
        const auto ct = liggaam.find("\"ct\":\"", p) + 6;
        const auto einde = liggaam.find('"', ct);
        ++l.ontvang[n];
        l.inhoud[n] = liggaam.substr(ct, einde - ct);
    }
    const int64_t tot = getalNa(liggaam, "\"tot\":");
    const int64_t laaste = getalNa(liggaam, "\"laaste\":");
    if (tot > l.na)
        l.na = tot;
    return tot >= laaste;
}

long rssKb(pid_t pid, const char *veld)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string lyn;
    while (std::getline(f, lyn)) {
        if (lyn.rfind(veld, 0) == 0)
            return std::atol(lyn.c_str() + std::strlen(veld));
    }
    return -1;
}

double cpuSekondes(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s;
    std::getline(f, s);
    std::istringstream in(s.substr(s.rfind(')') + 2));
    std::string veld;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && in >> veld; ++i) {
        if (i == 14)
            utime = std::atol(veld.c_str());
        if (i == 15)
            stime = std::atol(veld.c_str());
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

pid_t beginRelay(const Instellings &in, const std::string &data, int &poort)
{
    int pyp[2];
    if (pipe(pyp) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pyp[1], 1);
        close(pyp[0]);
        close(pyp[1]);
        execl(in.relay.c_str(), in.relay.c_str(), "--data", data.c_str(), "--poort", "0", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pyp[1]);
    std::string lyn;
    char c = 0;
    while (read(pyp[0], &c, 1) == 1 && c != '\n')
        lyn += c;
    close(pyp[0]);
    const auto p = lyn.rfind(':');
    poort = p == std::string::npos ? 0 : std::atoi(lyn.c_str() + p + 1);
    return poort > 0 ? pid : -1;
}

// Connections that the attack holds open from `bron` and opens again as soon as the relay
// closes one; `begin` is what each sends first (nothing for idle ones). With `leesNie`
// nothing the relay sends is ever read: only its close or reset is seen.
void hou(int poort, uint32_t bron, int aantal, const std::string &begin, const std::atomic<bool> &klaar,
         std::atomic<long> &geopen, bool leesNie = false)
{
    const short wagVir = leesNie ? POLLRDHUP : POLLIN;
    std::vector<pollfd> sokke;
    const auto maak = [&] {
        const int s = verbind(poort, bron, 1);
        if (s >= 0) {
            ++geopen;
            if (!begin.empty())
                stuurAlles(s, begin);
        }
        return s;
    };
    for (int i = 0; i < aantal && !klaar; ++i)
        sokke.push_back({maak(), wagVir, 0});
    while (!klaar) {
        poll(sokke.data(), sokke.size(), 100);
        for (auto &p : sokke) {
            if (klaar)
                break;
            const bool weg = leesNie ? (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0
                                     : (p.revents & (POLLIN | POLLHUP | POLLERR)) && isGesluit(p.fd);
            if (p.fd < 0 || weg) {
                if (p.fd >= 0)
                    close(p.fd);
                p.fd = maak();
            }
            p.revents = 0;
        }
    }
    for (auto &p : sokke) {
        if (p.fd >= 0)
            close(p.fd);
    }
}

std::string ewekansigeId(std::mt19937_64 &kans)
{
    static const char hex[] = "0123456789abcdef";
    std::string id(32, '0');
    for (char &c : id)
        c = hex[kans() & 15];
    return id;
}

} // namespace

int main(int argc, char **argv)
{
    Instellings in;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const char *v = argv[i + 1];
        if (a == "--relay")
            in.relay = v;
        else if (a == "--tafels")
            in.tafels = std::clamp(std::atoi(v), 1, 2000);
        else if (a == "--lede")
            in.lede = std::clamp(std::atoi(v), 1, 50);
        else if (a == "--sekondes")
            in.sekondes = std::clamp(std::atoi(v), 1, 600);
        else if (a == "--lede-per-adres")
            in.perAdres = std::clamp(std::atoi(v), 1, 100000);
        else if (a == "--poll-ms")
            in.pollMs = std::clamp(std::atoi(v), 100, 60000);
        else if (a == "--deel")
            in.deel = std::clamp(std::atof(v), 0.0, 1.0);
        else if (a == "--stadig")
            in.stadig = std::clamp(std::atoi(v), 0, 100);
        else if (a == "--ledig")
            in.ledig = std::clamp(std::atoi(v), 0, 5000);
        else if (a == "--aanval")
            in.aanval = v;
        else if (a == "--aanval-adresse")
            in.aanvalAdresse = std::clamp(std::atoi(v), 1, 5000);
        else if (a == "--aanval-per-adres")
            in.aanvalPerAdres = std::clamp(std::atoi(v), 1, 5000);
        else if (a == "--doel")
            in.doel = std::string(v) == "1";
    }
    const bool aanvalGoed = in.aanval.empty() || in.aanval == "ledig" || in.aanval == "lywe" || in.aanval == "vreemd"
        || in.aanval == "sleutels" || in.aanval == "bladsye" || in.aanval == "stoor";
    if (in.relay.empty() || !aanvalGoed) {
        std::cerr
            << "gebruik: brenvala-relay-las --relay PROGRAM [--tafels N] [--lede M] [--lede-per-adres K] [--sekondes S] [--poll-ms MS]\n"
               "                           [--deel P] [--stadig K] [--ledig L] [--doel 1]\n"
               "                           [--aanval ledig|lywe|vreemd|sleutels|bladsye|stoor] [--aanval-adresse A]\n"
               "                           [--aanval-per-adres P]\n";
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    // Every connection is a descriptor: take all the process may have.
    rlimit grens{};
    if (getrlimit(RLIMIT_NOFILE, &grens) == 0) {
        grens.rlim_cur = grens.rlim_max;
        setrlimit(RLIMIT_NOFILE, &grens);
    }
    char sjabloon[] = "/tmp/brenvala-las-XXXXXX";
    if (!mkdtemp(sjabloon))
        return 1;
    const std::string gids = sjabloon;
    int poort = 0;
    const pid_t relay = beginRelay(in, gids + "/relay.sqlite", poort);
    if (relay <= 0) {
        std::cerr << "die relay het nie begin nie\n";
        return 1;
    }

    // Every table is registered by its host, from the host's own address.
    std::vector<std::unique_ptr<Tafel>> tafels;
    int fout = 0;
    for (int t = 0; t < in.tafels; ++t) {
        auto tf = std::make_unique<Tafel>();
        Kliënt k(poort, adres(LEDE, t * in.lede));
        fout += k.stuur("PUT", tf->pad(), tf->albei()).status != 201;
        tafels.push_back(std::move(tf));
    }

    std::atomic<bool> klaar{false};
    std::atomic<bool> aanvalKlaar{false};
    std::vector<std::thread> vyande;
    std::atomic<long> aanvalGeopen{0};
    Telling aanvalStatusse;
    Telling proewe;
    // Idle connections, opened before the load and held to the end.
    std::vector<int> ledig;
    for (int i = 0; i < in.ledig; ++i) {
        const int s = verbind(poort, INADDR_LOOPBACK);
        if (s >= 0)
            ledig.push_back(s);
    }
    // Slow clients: a request one byte a second, again whenever the relay cuts one off.
    vyande.reserve(static_cast<size_t>(std::max(in.stadig, 0)));
    for (int i = 0; i < in.stadig; ++i) {
        vyande.emplace_back([&, i] {
            const std::string versoek = "GET " + tafels[static_cast<size_t>(i) % tafels.size()]->boodskappe()
                + "?na=0 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Vul: " + std::string(200, 'v') + "\r\n\r\n";
            while (!klaar) {
                const int s = verbind(poort, INADDR_LOOPBACK);
                if (s < 0)
                    break;
                for (size_t b = 0; b < versoek.size() && !klaar; ++b) {
                    if (send(s, versoek.data() + b, 1, MSG_NOSIGNAL) != 1)
                        break;
                    for (int w = 0; w < 10 && !klaar; ++w)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                close(s);
            }
        });
    }

    // The attack, beside the members for the whole run.
    std::atomic<long> aanvalVersoeke{0};
    std::atomic<long> aanvalGrepe{0}; // bytes the attack had stored
    if (in.aanval == "ledig" || in.aanval == "lywe") {
        // Many addresses each hold many connections: idle ones that send nothing, or ones
        // that send all but one byte of the largest body.
        const int adresse = in.aanvalAdresse ? in.aanvalAdresse : in.aanval == "ledig" ? 68 : 33;
        const int elk = in.aanvalPerAdres ? in.aanvalPerAdres : in.aanval == "ledig" ? 250 : 256;
        std::string begin;
        if (in.aanval == "lywe")
            begin = "POST " + tafels[0]->boodskappe() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Brenvala-Lid: "
                + tafels[0]->lid + "\r\nContent-Length: 60000\r\n\r\n" + std::string(59999, 'a');
        for (int a = 0; a < adresse; ++a)
            vyande.emplace_back(
                [&, a, elk, begin] { hou(poort, adres(AANVAL, a), elk, begin, aanvalKlaar, aanvalGeopen); });
    } else if (in.aanval == "bladsye") {
        // Many addresses ask for the largest pages (nine messages of 60,000 characters, about
        // 540 KB) over connections that never read an answer, several requests at a time.
        const int adresse = in.aanvalAdresse ? in.aanvalAdresse : 200;
        const int elk = in.aanvalPerAdres ? in.aanvalPerAdres : 1;
        auto groot = std::make_shared<Tafel>();
        Kliënt gasheer(poort, adres(VLOEDTAFELS, 0));
        fout += gasheer.stuur("PUT", groot->pad(), groot->albei()).status != 201;
        for (int i = 0; i < 18; ++i)
            fout += gasheer
                        .stuur("POST", groot->boodskappe(), groot->albei(),
                               std::string(60000, static_cast<char>('a' + i % 26)))
                        .status
                != 201;
        std::string begin;
        for (int i = 0; i < 32; ++i)
            begin += "GET " + groot->boodskappe() + "?na=0 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Brenvala-Lid: " + groot->lid
                + "\r\n\r\n";
        for (int a = 0; a < adresse; ++a)
            vyande.emplace_back([&, a, elk, begin, groot] {
                hou(poort, adres(AANVAL, a), elk, begin, aanvalKlaar, aanvalGeopen, true);
            });
    } else if (in.aanval == "stoor") {
        // A few addresses make tables and post the largest messages into them as fast as they
        // can, until the relay refuses them; every refusal is a 507, and nobody else's.
        const int adresse = in.aanvalAdresse ? in.aanvalAdresse : 3;
        for (int a = 0; a < adresse; ++a) {
            vyande.emplace_back([&, a] {
                Kliënt k(poort, adres(AANVAL, a));
                const std::string groot(60000, 'v');
                while (!aanvalKlaar) {
                    Tafel tf;
                    const int put = k.stuur("PUT", tf.pad(), tf.albei()).status;
                    aanvalStatusse.tel(put);
                    ++aanvalVersoeke;
                    if (put != 201)
                        break;
                    while (!aanvalKlaar) {
                        const auto r = k.stuur("POST", tf.boodskappe(), tf.albei(), groot);
                        aanvalStatusse.tel(r.status);
                        ++aanvalVersoeke;
                        if (r.status == 201)
                            aanvalGrepe += static_cast<long>(groot.size());
                        else if (r.status == 507 && r.liggaam.find("\"vol\"") != std::string::npos)
                            break; // this table's lane is full: the next table
                        else if (r.status != 201)
                            std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                }
            });
        }
    } else if (in.aanval == "vreemd") {
        // One address asks for made-up ids as fast as it can, over a few pipelined connections.
        const int verbindings = in.aanvalPerAdres ? in.aanvalPerAdres : 4;
        for (int v = 0; v < verbindings; ++v) {
            vyande.emplace_back([&, v] {
                std::mt19937_64 kans(static_cast<uint64_t>(v) + 99);
                while (!aanvalKlaar) {
                    const int s = verbind(poort, adres(VREEMD, 0));
                    if (s < 0)
                        break;
                    std::string data;
                    while (!aanvalKlaar) {
                        std::string pyp;
                        for (int i = 0; i < 100; ++i)
                            pyp += "GET /api/v1/tafel/" + ewekansigeId(kans)
                                + "/boodskappe?na=0 HTTP/1.1\r\nHost: x\r\n\r\n";
                        if (!stuurAlles(s, pyp))
                            break;
                        int gelees = 0;
                        char buf[65536];
                        while (gelees < 100) {
                            const ssize_t n = recv(s, buf, sizeof buf, 0);
                            if (n <= 0)
                                break;
                            data.append(buf, static_cast<size_t>(n));
                            for (size_t p; (p = data.find("HTTP/1.1 ")) != std::string::npos;) {
                                const size_t kop = data.find("\r\n\r\n", p);
                                if (kop == std::string::npos)
                                    break;
                                const long lengte = getalNa(data.substr(p, kop - p), "Content-Length: ");
                                if (data.size() < kop + 4 + static_cast<size_t>(std::max(0L, lengte)))
                                    break;
                                aanvalStatusse.tel(std::atoi(data.c_str() + p + 9));
                                ++aanvalVersoeke;
                                ++gelees;
                                data.erase(0, kop + 4 + static_cast<size_t>(std::max(0L, lengte)));
                            }
                        }
                        if (gelees < 100)
                            break;
                    }
                    close(s);
                }
            });
        }
    } else if (in.aanval == "sleutels") {
        // Many addresses spend their member bounds over many tables: every address asks
        // each table once, as soon as each minute starts.
        const int adresse = in.aanvalAdresse ? in.aanvalAdresse : 1000;
        const int aantalTafels = in.aanvalPerAdres ? in.aanvalPerAdres : 200;
        auto vloed = std::make_shared<std::vector<std::unique_ptr<Tafel>>>();
        for (int t = 0; t < aantalTafels; ++t) {
            auto tf = std::make_unique<Tafel>();
            Kliënt k(poort, adres(VLOEDTAFELS, t));
            fout += k.stuur("PUT", tf->pad(), tf->albei()).status != 201;
            vloed->push_back(std::move(tf));
        }
        for (int a = 0; a < adresse; ++a) {
            vyande.emplace_back([&, a, vloed] {
                Kliënt k(poort, adres(AANVAL, a));
                while (!aanvalKlaar) {
                    for (const auto &tf : *vloed) {
                        if (aanvalKlaar)
                            break;
                        aanvalStatusse.tel(k.stuur("GET", tf->boodskappe() + "?na=0", tf->lidKop()).status);
                        ++aanvalVersoeke;
                    }
                    const auto nou = std::chrono::system_clock::now().time_since_epoch();
                    const auto volgende = Klok::now() + (std::chrono::minutes(1) - nou % std::chrono::minutes(1));
                    while (!aanvalKlaar && Klok::now() < volgende)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
        }
    }
    // Probes beside an attack, twice a second: a new table from a fresh address; a host's
    // post and a newly joining member on a table of their own.
    if (!in.aanval.empty()) {
        vyande.emplace_back([&] {
            Tafel proef;
            Kliënt gasheer(poort, adres(PROEF, 0));
            proewe.tel(gasheer.stuur("PUT", proef.pad(), proef.albei()).status);
            for (int n = 1; !aanvalKlaar; ++n) {
                Tafel nuut;
                Kliënt k(poort, adres(PROEF, 2 * n));
                proewe.tel(k.stuur("PUT", nuut.pad(), nuut.albei()).status);
                proewe.tel(
                    gasheer.stuur("POST", proef.boodskappe(), proef.albei(), "proef" + std::to_string(n)).status);
                Kliënt lid(poort, adres(PROEF, 2 * n + 1));
                proewe.tel(lid.stuur("GET", proef.boodskappe() + "?na=0", proef.lidKop()).status);
                for (int w = 0; w < 5 && !aanvalKlaar; ++w)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }

    Maatstaf maat;
    std::vector<std::unique_ptr<Lid>> lede;
    for (int t = 0; t < in.tafels; ++t) {
        for (int m = 0; m < in.lede; ++m) {
            auto l = std::make_unique<Lid>();
            l->tafel = t;
            l->gasheer = m == 0;
            lede.push_back(std::move(l));
        }
    }
    std::atomic<long> lidVerbindings{0};
    std::latch klaarGepos(static_cast<std::ptrdiff_t>(lede.size()));
    const double cpu0 = cpuSekondes(relay);
    const auto begin = Klok::now();
    const auto einde = begin + std::chrono::seconds(in.sekondes);
    std::vector<std::thread> drade;
    for (size_t i = 0; i < lede.size(); ++i) {
        drade.emplace_back([&, i] {
            Lid &l = *lede[i];
            Tafel &tf = *tafels[static_cast<size_t>(l.tafel)];
            std::mt19937 kans(static_cast<unsigned>(i) * 7919u + 1u);
            Kliënt k(poort, adres(LEDE, static_cast<int>(i) / in.perAdres));
            const auto koppe = l.gasheer ? tf.albei() : tf.lidKop();
            auto volgende = begin
                + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, in.pollMs - 1)(kans));
            int volgnommer = 0;
            const auto haal = [&] {
                for (int bladsy = 0; bladsy < 20; ++bladsy) {
                    const auto t0 = Klok::now();
                    const auto r = k.stuur("GET", tf.boodskappe() + "?na=" + std::to_string(l.na), koppe);
                    maat.tel(r.status, std::chrono::duration<double, std::milli>(Klok::now() - t0).count());
                    if (r.status != 200 || lees(l, r.liggaam))
                        return;
                }
            };
            while (!klaar) {
                std::this_thread::sleep_until(std::min(volgende, einde));
                if (Klok::now() >= einde)
                    break;
                volgende += std::chrono::milliseconds(in.pollMs);
                haal();
                if (std::uniform_real_distribution<double>(0, 1)(kans) < in.deel) {
                    const std::string ct = "t" + std::to_string(l.tafel) + "l" + std::to_string(i) + "v"
                        + std::to_string(volgnommer++);
                    const auto t0 = Klok::now();
                    const auto r = k.stuur("POST", tf.boodskappe(), koppe, ct);
                    maat.tel(r.status, std::chrono::duration<double, std::milli>(Klok::now() - t0).count());
                    if (r.status == 201) {
                        std::lock_guard hou(tf.slot);
                        tf.erken[getalNa(r.liggaam, "\"n\":")] = ct;
                    }
                }
            }
            // The last round once every member's last post has been answered, at each member's
            // own time of the next poll as before (not all at once): everything posted by
            // anyone is fetched.
            klaarGepos.arrive_and_wait();
            while (volgende < Klok::now())
                volgende += std::chrono::milliseconds(in.pollMs);
            std::this_thread::sleep_until(volgende + std::chrono::milliseconds(500));
            haal();
            lidVerbindings += k.verbindings();
        });
    }
    long hoogsteRss = 0;
    std::atomic<bool> gemeet{false};
    std::thread meter([&] {
        while (!gemeet) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            hoogsteRss = std::max(hoogsteRss, rssKb(relay, "VmRSS:"));
        }
    });
    std::this_thread::sleep_until(einde);
    klaar = true;
    for (auto &d : drade)
        d.join();
    gemeet = true;
    meter.join();
    const double duur = std::chrono::duration<double>(Klok::now() - begin).count();
    const double cpu = cpuSekondes(relay) - cpu0;
    aanvalKlaar = true;
    for (auto &v : vyande)
        v.join();
    for (const int s : ledig)
        close(s);
    // What the relay keeps once the attack has gone (it gives memory back every 10 s).
    long naRss = -1;
    if (!in.aanval.empty()) {
        for (int i = 0; i < 60; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const long r = rssKb(relay, "VmRSS:");
            naRss = naRss < 0 ? r : std::min(naRss, r);
        }
    }

    long verlore = 0, dubbel = 0, gepos = 0;
    for (const auto &l : lede) {
        const Tafel &tf = *tafels[static_cast<size_t>(l->tafel)];
        for (const auto &[n, ct] : tf.erken) {
            const auto it = l->ontvang.find(n);
            if (it == l->ontvang.end() || l->inhoud.at(n) != ct)
                ++verlore;
            else if (it->second > 1)
                ++dubbel;
        }
    }
    for (const auto &tf : tafels)
        gepos += static_cast<long>(tf->erken.size());

    std::sort(maat.ms.begin(), maat.ms.end());
    const auto kwantiel = [&](double q) {
        return maat.ms.empty()
            ? 0.0
            : maat.ms[std::min(maat.ms.size() - 1, static_cast<size_t>(q * static_cast<double>(maat.ms.size())))];
    };
    long foutief = 0;
    std::printf("tables %d x members %d (%d to an address), %d s, poll %d ms, post share %.2f, slow %d, idle %zu%s%s\n",
                in.tafels, in.lede, in.perAdres, in.sekondes, in.pollMs, in.deel, in.stadig, ledig.size(),
                in.aanval.empty() ? "" : ", attack ", in.aanval.c_str());
    std::printf("requests %zu, %.1f/s; latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", maat.ms.size(),
                static_cast<double>(maat.ms.size()) / duur, kwantiel(0.5), kwantiel(0.99),
                maat.ms.empty() ? 0.0 : maat.ms.back());
    std::printf("statuses:");
    for (const auto &[s, n] : maat.statusse) {
        std::printf(" %d=%ld", s, n);
        if (s != 200 && s != 201)
            foutief += n;
    }
    std::printf("\nposted %ld, lost %ld, duplicated %ld (member x message); members' connections %ld\n", gepos, verlore,
                dubbel, lidVerbindings.load());
    if (!in.aanval.empty()) {
        std::printf("attack: %ld connections opened, %ld requests (%.0f/s), statuses:%s\n", aanvalGeopen.load(),
                    aanvalVersoeke.load(), static_cast<double>(aanvalVersoeke.load()) / duur,
                    aanvalStatusse.teks().c_str());
        if (aanvalGrepe > 0)
            std::printf("attack: %.1f MiB stored\n", static_cast<double>(aanvalGrepe.load()) / 1048576.0);
        std::printf("probes (new table, host's post, new member):%s\n", proewe.teks().c_str());
    }
    std::printf("relay: peak RSS %.1f MB, CPU %.1f %% of one core", static_cast<double>(hoogsteRss) / 1024.0,
                100.0 * cpu / duur);
    if (naRss >= 0)
        std::printf("; RSS %.1f MB once the attack has gone", static_cast<double>(naRss) / 1024.0);
    std::printf("\n");

    kill(relay, SIGTERM);
    waitpid(relay, nullptr, 0);
    std::filesystem::remove_all(gids);

    bool goed = fout == 0 && verlore == 0 && dubbel == 0 && foutief == 0 && gepos > 0 && proewe.nieGoed() == 0;
    // Under an attack members wait longer: there every request must still be answered
    // within the clients' 5 s, a third of the app's time-out.
    if (in.doel)
        goed = goed && (!in.aanval.empty() || kwantiel(0.99) < 100.0) && hoogsteRss < 100 * 1024;
    std::printf("%s\n", goed ? "ok" : "FAILED");
    return goed ? 0 : 1;
}
