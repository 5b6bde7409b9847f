#include "platform/linux/host/LinuxApp.h"

#include "core/Bou.h"
#include "core/platform/WebOorsprong.h"
#include "platform/linux/Gids.h"
#include "platform/linux/host/BeginInstellings.h"
#include "stores/StrokieUitslag.h"
#include "ui/deel/DeelPaneel.h"
#include "ui/melding/Meldings.h"

#include <QSysInfo>

#include <future>

namespace brenvala::linux_host {

namespace {

LinuxToestel::Inligting inligting()
{
    LinuxToestel::Inligting i;
    i.weergawe = bouNaam();
    i.weergaweKode = BOU_NOMMER;
    i.beskrywing = QSysInfo::prettyProductName() + QStringLiteral(", ") + QSysInfo::currentCpuArchitecture();
    return i;
}

} // namespace

LinuxApp::Suites LinuxApp::maakSuites(const QString &dataGids)
{
    // The folder first, so that the three do not race to make it.
    maakPrivaatGids(dataGids);
    const auto open = [&dataGids](const QString &suite) {
        return std::async(std::launch::async, [suite, dataGids] { return std::make_unique<LinuxVoorkeure>(suite, dataGids); });
    };
    auto voorkeure = open(QStringLiteral("brenvala"));
    auto privaat = open(QStringLiteral("brenvala_privaat"));
    auto bank = open(QStringLiteral("brenvala_bank"));
    // Every one is waited for before any failure leaves.
    voorkeure.wait();
    privaat.wait();
    bank.wait();
    Suites s;
    s.voorkeure = voorkeure.get();
    s.privaat = privaat.get();
    s.bank = bank.get();
    return s;
}

LinuxApp::LinuxApp(const QString &dataGids)
    : LinuxApp(dataGids, maakSuites(dataGids))
{
}

LinuxApp::LinuxApp(const QString &dataGids, Suites suites)
    : m_suites(std::move(suites))
    , voorkeure(*m_suites.voorkeure)
    , privaatVoorkeure(*m_suites.privaat)
    , bankVoorkeure(*m_suites.bank)
    , profielStore(voorkeure, bankVoorkeure)
    , splitStore(voorkeure, privaatVoorkeure)
    , historyStore(privaatVoorkeure, voorkeure)
    , lewendigKlient(webOorsprong().teks())
    , lewendigStore(privaatVoorkeure, lewendigKlient, geheime)
    , toestel(voorkeure, inligting(), dataGids + QStringLiteral("/deel"), *ui::Meldings::instance(),
              *ui::DeelPaneel::instance())
    , kameraKieser(galeryKieser)
    , strokieLeser(kameraKieser, galeryKieser, strokieBesig(splitStore), strokieKlaar(splitStore, toestel))
{
    splitStore.onNameChanged = [this](const QString &naam) { profielStore.syncNaam(naam); };
    // Hand-off files live in their own folder: files the user saved are never swept.
    LinuxToestel::ruimOp(dataGids + QStringLiteral("/tydelik"));
    pasBeginInstellingsToe(voorkeure, toestand, toestel.weergaweKode());
}

} // namespace brenvala::linux_host
