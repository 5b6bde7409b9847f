/*
 * Starts a relay server from the command line and keeps it running until it is told to stop.
 * Options are read in pairs into one Opsies, which is then adjusted to the process's descriptor
 * limit before the Relay is built from it. Signals are blocked before the relay begins, so that
 * one waiting thread can turn them into an orderly stop while the main thread stays in luister().
 * The exit status is 2 for bad usage, 3 for a damaged data file, 1 for another failed start and 0
 * once luister() returns.
 */
#include "Relay.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <malloc.h>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <thread>

using brenvala::relay::Begin;
using brenvala::relay::Opsies;
using brenvala::relay::Relay;

namespace {

void gebruik()
{
    std::cerr
        << "gebruik: brenvala-relay --data LEER [--poort N] [--adres IP] [--weergawe LEER]\n"
           "                        [--bladsy N] [--bladsy-grepe N] [--per-minuut N] [--maks-boodskappe N]\n"
           "                        [--maks-tafel-grepe N] [--maks-gas-boodskappe N] [--maks-gas-grepe N]\n"
           "                        [--maks-data-mb N] [--maks-gasheer-mb N] [--tafels-per-uur N] [--sleutels N]\n"
           "                        [--verbindings N] [--verbindings-per-adres N] [--versoeke-mb N]\n"
           "                        [--stil-sekondes N] [--versoek-sekondes N] [--skryf-sekondes N]\n"
           "                        [--ledig-sekondes N] [--drade N]\n";
}

// Accepts a decimal number only if the whole text is used and it lies within min and maks, both
// included; on failure uit keeps its old value.
bool getal(const char *teks, int min, int &uit, long maks = 1000000)
{
    char *einde = nullptr;
    const long v = std::strtol(teks, &einde, 10);
    // Empty text fails the first test and "80x" the second, since einde stops at the x. A number
    // too large for long comes back as LONG_MAX and fails against maks.
    if (!*teks || *einde || v < min || v > maks)
        return false;
    // The cast loses nothing as long as maks fits an int; the largest passed here is 1L << 30.
    uit = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Opsies o;
    // Each option takes exactly one value, hence the step of two. A repeated option overwrites the
    // earlier one.
    for (int i = 1; i < argc; i += 2) {
        const std::string a = argv[i];
        const char *v = i + 1 < argc ? argv[i + 1] : nullptr;
        // An option left at the end without a value has v null, so it falls through every branch
        // to the usage text.
        bool reg = v != nullptr;
        if (a == "--data" && v)
            o.data = v;
        else if (a == "--adres" && v)
            o.adres = v;
        else if (a == "--weergawe" && v)
            o.weergawe = v;
        else if (a == "--poort" && v)
            reg = getal(v, 0, o.poort) && o.poort <= 65535;
        else if (a == "--bladsy" && v)
            reg = getal(v, 1, o.bladsy);
        else if (a == "--per-minuut" && v)
            reg = getal(v, 1, o.perMinuut);
        else if (a == "--maks-boodskappe" && v)
            reg = getal(v, 1, o.maksBoodskappe);
        else if (a == "--bladsy-grepe" && v)
            reg = getal(v, 1, o.bladsyGrepe, 900000);
        else if (a == "--maks-tafel-grepe" && v)
            reg = getal(v, 1, o.maksTafelGrepe, 1L << 30);
        else if (a == "--maks-gas-boodskappe" && v)
            reg = getal(v, 1, o.maksGasBoodskappe);
        else if (a == "--maks-gas-grepe" && v)
            reg = getal(v, 1, o.maksGasGrepe, 1L << 30);
        else if (a == "--sleutels" && v)
            reg = getal(v, 1, o.sleutels, 10000000);
        else if (a == "--versoeke-mb" && v)
            reg = getal(v, 1, o.versoekeMb, 65536);
        else if (a == "--stil-sekondes" && v)
            reg = getal(v, 1, o.stilSekondes, 3600);
        else if (a == "--maks-data-mb" && v)
            reg = getal(v, 1, o.maksDataMb);
        else if (a == "--maks-gasheer-mb" && v)
            reg = getal(v, 1, o.maksGasheerMb);
        else if (a == "--tafels-per-uur" && v)
            reg = getal(v, 1, o.tafelsPerUur);
        else if (a == "--verbindings" && v)
            reg = getal(v, 1, o.verbindings);
        else if (a == "--verbindings-per-adres" && v)
            reg = getal(v, 1, o.verbindingsPerAdres);
        else if (a == "--versoek-sekondes" && v)
            reg = getal(v, 1, o.versoekSekondes, 3600);
        else if (a == "--skryf-sekondes" && v)
            reg = getal(v, 1, o.skryfSekondes, 3600);
        else if (a == "--ledig-sekondes" && v)
            reg = getal(v, 1, o.ledigSekondes, 3600);
        else if (a == "--drade" && v)
            reg = getal(v, 1, o.drade, 256);
        else
            reg = false;
        if (!reg) {
            gebruik();
            return 2;
        }
    }
    // Also catches --data given with an empty value.
    if (o.data.empty()) {
        gebruik();
        return 2;
    }
    // Every connection is a descriptor: take all the process may have, and keep the bound
    // on connections below it with room for the data file.
    rlimit grens{};
    if (getrlimit(RLIMIT_NOFILE, &grens) == 0) {
        grens.rlim_cur = grens.rlim_max;
        setrlimit(RLIMIT_NOFILE, &grens);
        // Read back what is really in force, as the raise may have been refused.
        getrlimit(RLIMIT_NOFILE, &grens);
        // A limit of 1024 caps connections at 960. At 64 or less the unsigned subtraction would
        // give zero or wrap, so the bound is left alone.
        if (grens.rlim_cur != RLIM_INFINITY && grens.rlim_cur > 64)
            o.verbindings = static_cast<int>(std::min<rlim_t>(static_cast<rlim_t>(o.verbindings), grens.rlim_cur - 64));
    }

    // Large blocks (bodies near the cap, pages of answers) are mapped apart, so that the
    // memory of a flood of them goes back to the system as each is freed.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024);

    // SIGINT and SIGTERM are taken by a thread of their own, which stops the server.
    sigset_t seine;
    sigemptyset(&seine);
    sigaddset(&seine, SIGINT);
    sigaddset(&seine, SIGTERM);
    // Threads inherit this mask, so it must be set before any are started; otherwise a signal
    // could end the process through one of them instead of reaching sigwait.
    pthread_sigmask(SIG_BLOCK, &seine, nullptr);
    // Writing to a connection the peer has closed then fails with EPIPE instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    Relay relay(o);
    std::string fout;
    switch (relay.begin(fout)) {
    case Begin::Reg:
        break;
    case Begin::Beskadig:
        // Another status than other failures, so that whatever restarts the relay stops.
        std::cerr << "brenvala-relay: " << fout << "; die lêer " << o.data
                  << " is gelaat soos dit is: herstel dit uit 'n rugsteun of skuif dit weg\n";
        return 3;
    case Begin::Fout:
        std::cerr << "brenvala-relay: " << fout << "\n";
        return 1;
    }
    std::thread wag([&] {
        int sein = 0;
        sigwait(&seine, &sein);
        relay.sluitEnEindig();
    });
    // Destroying a thread that is still joinable would call std::terminate when main returns.
    wag.detach();
    std::cout << "brenvala-relay luister op " << o.adres << ":" << relay.poort() << std::endl;
    relay.luister();
    return 0;
}
