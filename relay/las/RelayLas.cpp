// Load on the relay over loopback: N tables × M members with keep-alive clients that poll
// every few seconds and post a share of messages, optionally beside slow and idle
// connections. Checks that every acknowledged message reaches every member exactly once
// and prints requests/s, latency, errors by status and the relay's memory and CPU.
// Bounded in time and count; it starts and ends the relay itself.
#include "core/lewendig/TafelSleutels.h"
#include "core/platform/VeiligeGrepe.h"
#include "core/split/B64.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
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
#include <map>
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
    double deel = 0.1; // share of polls followed by a post
    int stadig = 0;    // clients that drip a request byte by byte
    int ledig = 0;     // connections that send nothing
    bool doel = false; // fail when a goal is missed
};

struct Tafel {
    std::string gasheer, lid, id;
    std::mutex slot;
    std::map<int64_t, std::string> erken; // acknowledged number → body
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

int rouVerbind(int poort)
{
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(poort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s >= 0 && connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
        return s;
    if (s >= 0)
        close(s);
    return -1;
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
        execl(in.relay.c_str(), in.relay.c_str(), "--data", data.c_str(), "--poort", "0", "--tafels-per-uur", "1000000",
              "--verbindings-per-adres", "1000000", "--verbindings", "1000000", static_cast<char *>(nullptr));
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
            in.tafels = std::clamp(std::atoi(v), 1, 1000);
        else if (a == "--lede")
            in.lede = std::clamp(std::atoi(v), 1, 50);
        else if (a == "--sekondes")
            in.sekondes = std::clamp(std::atoi(v), 1, 600);
        else if (a == "--poll-ms")
            in.pollMs = std::clamp(std::atoi(v), 100, 60000);
        else if (a == "--deel")
            in.deel = std::clamp(std::atof(v), 0.0, 1.0);
        else if (a == "--stadig")
            in.stadig = std::clamp(std::atoi(v), 0, 100);
        else if (a == "--ledig")
            in.ledig = std::clamp(std::atoi(v), 0, 5000);
        else if (a == "--doel")
            in.doel = std::string(v) == "1";
    }
    if (in.relay.empty()) {
        std::cerr << "gebruik: brenvala-relay-las --relay PROGRAM [--tafels N] [--lede M] [--sekondes S] [--poll-ms MS]\n"
                     "                           [--deel P] [--stadig K] [--ledig L] [--doel 1]\n";
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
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

    std::vector<std::unique_ptr<Tafel>> tafels;
    int fout = 0;
    {
        httplib::Client k("127.0.0.1", poort);
        for (int t = 0; t < in.tafels; ++t) {
            auto tf = std::make_unique<Tafel>();
            tf->gasheer = B64::encode(veiligeGrepe(32)).toStdString();
            tf->lid = B64::encode(veiligeGrepe(32)).toStdString();
            tf->id = TafelSleutels::idVir(QString::fromStdString(tf->gasheer)).toStdString();
            const auto r = k.Put(("/api/v1/tafel/" + tf->id).c_str(),
                                 {{"X-Brenvala-Lid", tf->lid}, {"X-Brenvala-Gasheer", tf->gasheer}}, "", "text/plain");
            fout += !r || r->status != 201;
            tafels.push_back(std::move(tf));
        }
    }

    std::atomic<bool> klaar{false};
    std::vector<std::thread> vyande;
    // Idle connections, opened before the load and held to the end.
    std::vector<int> ledig;
    for (int i = 0; i < in.ledig; ++i) {
        const int s = rouVerbind(poort);
        if (s >= 0)
            ledig.push_back(s);
    }
    // Slow clients: a request one byte a second, again whenever the relay cuts one off.
    vyande.reserve(static_cast<size_t>(std::max(in.stadig, 0)));
    for (int i = 0; i < in.stadig; ++i) {
        vyande.emplace_back([&, i] {
            const std::string versoek = "GET /api/v1/tafel/" + tafels[static_cast<size_t>(i) % tafels.size()]->id
                + "/boodskappe?na=0 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Vul: " + std::string(200, 'v') + "\r\n\r\n";
            while (!klaar) {
                const int s = rouVerbind(poort);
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
    const double cpu0 = cpuSekondes(relay);
    const auto begin = Klok::now();
    const auto einde = begin + std::chrono::seconds(in.sekondes);
    std::vector<std::thread> drade;
    for (size_t i = 0; i < lede.size(); ++i) {
        drade.emplace_back([&, i] {
            Lid &l = *lede[i];
            Tafel &tf = *tafels[static_cast<size_t>(l.tafel)];
            std::mt19937 kans(static_cast<unsigned>(i) * 7919u + 1u);
            httplib::Client k("127.0.0.1", poort);
            k.set_keep_alive(true);
            k.set_tcp_nodelay(true);
            k.set_connection_timeout(5, 0);
            k.set_read_timeout(5, 0);
            httplib::Headers koppe{{"X-Brenvala-Lid", tf.lid}};
            if (l.gasheer)
                koppe.emplace("X-Brenvala-Gasheer", tf.gasheer);
            const std::string pad = "/api/v1/tafel/" + tf.id + "/boodskappe";
            auto volgende = begin + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, in.pollMs - 1)(kans));
            int volgnommer = 0;
            const auto haal = [&] {
                for (int bladsy = 0; bladsy < 20; ++bladsy) {
                    const auto t0 = Klok::now();
                    const auto r = k.Get((pad + "?na=" + std::to_string(l.na)).c_str(), koppe);
                    maat.tel(r ? r->status : 0, std::chrono::duration<double, std::milli>(Klok::now() - t0).count());
                    if (!r || r->status != 200 || lees(l, r->body))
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
                    const std::string ct = "t" + std::to_string(l.tafel) + "l" + std::to_string(i) + "v" + std::to_string(volgnommer++);
                    const auto t0 = Klok::now();
                    const auto r = k.Post(pad.c_str(), koppe, ct, "text/plain");
                    maat.tel(r ? r->status : 0, std::chrono::duration<double, std::milli>(Klok::now() - t0).count());
                    if (r && r->status == 201) {
                        std::lock_guard hou(tf.slot);
                        tf.erken[getalNa(r->body, "\"n\":")] = ct;
                    }
                }
            }
            // The last round, at each member's own time of the next poll as before (not all
            // at once): everything posted by anyone is fetched.
            while (volgende < einde)
                volgende += std::chrono::milliseconds(in.pollMs);
            std::this_thread::sleep_until(volgende + std::chrono::milliseconds(500));
            haal();
        });
    }
    long hoogsteRss = 0;
    while (Klok::now() < einde + std::chrono::milliseconds(in.pollMs + 500)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        hoogsteRss = std::max(hoogsteRss, rssKb(relay, "VmRSS:"));
    }
    klaar = true;
    for (auto &d : drade)
        d.join();
    const double duur = std::chrono::duration<double>(Klok::now() - begin).count();
    const double cpu = cpuSekondes(relay) - cpu0;
    for (auto &v : vyande)
        v.join();
    for (const int s : ledig)
        close(s);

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
        return maat.ms.empty() ? 0.0 : maat.ms[std::min(maat.ms.size() - 1, static_cast<size_t>(q * static_cast<double>(maat.ms.size())))];
    };
    long foutief = 0;
    std::printf("tables %d x members %d, %d s, poll %d ms, post share %.2f, slow %d, idle %zu\n", in.tafels, in.lede,
                in.sekondes, in.pollMs, in.deel, in.stadig, ledig.size());
    std::printf("requests %zu, %.1f/s; latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", maat.ms.size(),
                static_cast<double>(maat.ms.size()) / duur, kwantiel(0.5), kwantiel(0.99), maat.ms.empty() ? 0.0 : maat.ms.back());
    std::printf("statuses:");
    for (const auto &[s, n] : maat.statusse) {
        std::printf(" %d=%ld", s, n);
        if (s != 200 && s != 201)
            foutief += n;
    }
    std::printf("\nposted %ld, lost %ld, duplicated %ld (member x message)\n", gepos, verlore, dubbel);
    std::printf("relay: peak RSS %.1f MB, CPU %.1f %% of one core\n", static_cast<double>(hoogsteRss) / 1024.0, 100.0 * cpu / duur);

    kill(relay, SIGTERM);
    waitpid(relay, nullptr, 0);
    std::filesystem::remove_all(gids);

    bool goed = fout == 0 && verlore == 0 && dubbel == 0 && foutief == 0 && gepos > 0;
    if (in.doel)
        goed = goed && kwantiel(0.99) < 100.0 && hoogsteRss < 100 * 1024;
    std::printf("%s\n", goed ? "ok" : "FAILED");
    return goed ? 0 : 1;
}
