#include "platform/linux/host/LinuxApp.h"

#include "core/Bou.h"
#include "core/platform/WebOorsprong.h"
#include "platform/linux/host/BeginInstellings.h"
#include "ui/deel/DeelPaneel.h"
#include "ui/melding/Meldings.h"

#include <QSysInfo>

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

LinuxApp::LinuxApp(const QString &dataGids)
    : voorkeure(QStringLiteral("brenvala"), dataGids)
    , privaatVoorkeure(QStringLiteral("brenvala_privaat"), dataGids)
    , bankVoorkeure(QStringLiteral("brenvala_bank"), dataGids)
    , profielStore(voorkeure, bankVoorkeure)
    , splitStore(voorkeure, privaatVoorkeure)
    , historyStore(privaatVoorkeure, voorkeure)
    , lewendigKlient(webOorsprong().teks())
    , lewendigStore(privaatVoorkeure, lewendigKlient, geheime)
    , toestel(voorkeure, inligting(), dataGids + QStringLiteral("/deel"), *ui::Meldings::instance(),
              *ui::DeelPaneel::instance())
{
    splitStore.onNameChanged = [this](const QString &naam) { profielStore.syncNaam(naam); };
    // Hand-off files live in their own folder: files the user saved are never swept.
    LinuxToestel::ruimOp(dataGids + QStringLiteral("/tydelik"));
    pasBeginInstellingsToe(voorkeure, toestand, toestel.weergaweKode());
}

} // namespace brenvala::linux_host
