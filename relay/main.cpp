#include "Relay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>

using brenvala::relay::Opsies;
using brenvala::relay::Relay;

namespace {

void gebruik()
{
    std::cerr << "gebruik: brenvala-relay --data LEER [--poort N] [--adres IP] [--weergawe LEER]\n"
                 "                        [--bladsy N] [--per-minuut N] [--maks-boodskappe N]\n";
}

bool getal(const char *teks, int min, int &uit)
{
    char *einde = nullptr;
    const long v = std::strtol(teks, &einde, 10);
    if (!*teks || *einde || v < min || v > 1000000)
        return false;
    uit = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Opsies o;
    for (int i = 1; i < argc; i += 2) {
        const std::string a = argv[i];
        const char *v = i + 1 < argc ? argv[i + 1] : nullptr;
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
        else
            reg = false;
        if (!reg) {
            gebruik();
            return 2;
        }
    }
    if (o.data.empty()) {
        gebruik();
        return 2;
    }

    // SIGINT and SIGTERM are taken by a thread of their own, which stops the server.
    sigset_t seine;
    sigemptyset(&seine);
    sigaddset(&seine, SIGINT);
    sigaddset(&seine, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &seine, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    Relay relay(o);
    std::string fout;
    if (!relay.begin(fout)) {
        std::cerr << "brenvala-relay: " << fout << "\n";
        return 1;
    }
    std::thread wag([&] {
        int sein = 0;
        sigwait(&seine, &sein);
        relay.sluitEnEindig();
    });
    wag.detach();
    std::cout << "brenvala-relay luister op " << o.adres << ":" << relay.poort() << std::endl;
    relay.luister();
    return 0;
}
