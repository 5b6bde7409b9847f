// Fills the data folder ($XDG_DATA_HOME) with a history of N settled bills (default 1000;
// 0 for none), for timing a start with a large history, and marks the first-run tour and
// this build's news as seen, as on any start after the first. With "tafel" after N it also
// keeps a live host table whose token is in the credential store (none answers in the
// timed starts, as on a desktop whose keyring is locked).
#include "core/Bou.h"
#include "core/lewendig/LewendigStore.h"
#include "platform/linux/Gids.h"
#include "platform/linux/voorkeure/LinuxVoorkeure.h"
#include "stores/HistoryStore.h"
#include "stores/instellings/AlgemeneInstellings.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace brenvala;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brenvala"));
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    const bool tafel = argc > 2 && std::string_view(argv[2]) == "tafel";
    const QString gids = linux_host::dataGids();
    if (gids.isEmpty() || n < 0)
        return 1;
    const QString abc = QStringLiteral("ABCDEFGHJKMNPQRSTUVWXYZ23456789");
    QList<HistoryEntry> lys;
    for (int i = 0; i < n; ++i) {
        HistoryEntry e;
        for (qsizetype k = 0, v = i; k < 6; ++k, v /= abc.size())
            e.sessionId += abc[v % abc.size()];
        e.rol = i % 3 == 0 ? Rol::GASHEER : Rol::GAS;
        e.hostName = QStringLiteral("Thandi");
        e.dateMillis = 1'700'000'000'000 - qint64(i) * 86'400'000;
        e.myName = QStringLiteral("Sipho");
        e.afgehandel = true;
        SettledBill s;
        s.sessionId = e.sessionId;
        s.hostName = e.hostName;
        s.dateMillis = e.dateMillis;
        s.tipBp = 1000;
        s.vatBp = 1500;
        for (const QString &naam :
             {QStringLiteral("Thandi"), QStringLiteral("Sipho"), QStringLiteral("Lerato"), QStringLiteral("Pieter")}) {
            SettledPerson p;
            p.name = naam;
            for (int r = 0; r < 3; ++r)
                p.lines << SettledLine{QStringLiteral("Item %1").arg(r + 1), 4500 + 100 * r, 1};
            p.subtotalCents = 13800;
            p.tipCents = 1380;
            p.totalCents = p.subtotalCents + p.tipCents;
            s.billCents += p.totalCents;
            s.people << p;
        }
        e.billCents = s.billCents;
        e.myTotalCents = s.people[1].totalCents;
        e.settled = s;
        lys << e;
    }
    {
        linux_host::LinuxVoorkeure algemeen(AlgemeneInstellings::SUITE, gids);
        AlgemeneInstellings instellings(algemeen);
        if (!instellings.setToerGesien(true) || !instellings.setWatsNuutGesien(BOU_NOMMER))
            return 1;
    }
    {
        linux_host::LinuxVoorkeure privaat(QStringLiteral("brenvala_privaat"), gids);
        auto r = privaat.edit();
        r.putString(HistoryStore::SLEUTEL, HistoryStore::enkodeer(lys));
        if (!r.commit())
            return 1;
    }
    if (tafel) {
        linux_host::LinuxVoorkeure privaat(QStringLiteral("brenvala_privaat"), gids);
        GeheueGeheimeStoor geheime;
        const LewendigKlient klient(QStringLiteral("http://127.0.0.1:9"));
        LewendigStore store(privaat, klient, geheime);
        const QString kode = store.nuweGasheerTafel();
        store.begin(QStringLiteral("VULTAF"), kode, true);
        if (!store.get(QStringLiteral("VULTAF")))
            return 1;
    }
    // Read back as the app will.
    linux_host::LinuxVoorkeure privaat(QStringLiteral("brenvala_privaat"), gids);
    HistoryStore h(privaat, privaat);
    if (h.entries().size() != n) {
        std::fprintf(stderr, "history reads back %lld of %d bills\n", static_cast<long long>(h.entries().size()), n);
        return 1;
    }
    return 0;
}
