#include "platform/linux/host/LinuxApp.h"

#include "core/Bou.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/WebOorsprong.h"
#include "platform/linux/Gids.h"
#include "platform/linux/Logboek.h"
#include "platform/linux/host/BeginInstellings.h"
#include "stores/StoorFout.h"
#include "stores/StrokieUitslag.h"
#include "stores/instellings/AlgemeneInstellings.h"
#include "stores/instellings/BankInstellings.h"
#include "stores/instellings/PrivaatInstellings.h"
#include "ui/deel/DeelPaneel.h"
#include "ui/deel/LeerDialoog.h"
#include "ui/melding/Meldings.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <future>

namespace brenvala::linux_host {

QString toestelBeskrywing()
{
    // The system, the desktop and the processor: never the host or user name.
    QString werkskerm = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (werkskerm.isEmpty())
        werkskerm = qEnvironmentVariable("XDG_SESSION_DESKTOP");
    if (werkskerm.isEmpty())
        werkskerm = QStringLiteral("?");
    const QString sessie = QGuiApplication::platformName();
    return QStringLiteral("%1 (%2), %3 %4, %5")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), werkskerm,
             sessie.isEmpty() ? QString() : QStringLiteral("(%1)").arg(sessie), QSysInfo::currentCpuArchitecture())
        .simplified();
}

namespace {

LinuxToestel::Inligting inligting()
{
    LinuxToestel::Inligting i;
    i.weergawe = bouNaam();
    i.weergaweKode = BOU_NOMMER;
    i.beskrywing = toestelBeskrywing();
    return i;
}

// A suite that keeps nothing past this run, or that lost its damaged file, is told once
// per start, when the event loop runs (the window is up); running in memory outweighs a
// file put aside.
void meldSuites(const LinuxApp::Suites &suites)
{
    bool inGeheue = false;
    bool opsyGesit = false;
    for (const LinuxVoorkeure *s : {suites.voorkeure.get(), suites.privaat.get(), suites.bank.get()}) {
        inGeheue = inGeheue || s->toestand() == LinuxVoorkeure::Toestand::InGeheue;
        opsyGesit = opsyGesit || !s->opsyGesit().isEmpty();
    }
    if (!inGeheue && !opsyGesit)
        return;
    ui::melding::Meldings *meldings = ui::melding::Meldings::instance();
    QTimer::singleShot(0, meldings, [meldings, inGeheue] {
        meldings->toast(
            inGeheue
                ? brenvala::tr(
                    QStringLiteral(
                        "Brenvala kan nie sy lêers skryf nie: wat jy nou verander, is weg wanneer die app toemaak."),
                    QStringLiteral("Brenvala can't write its files: what you change now is lost when the app closes."))
                : brenvala::tr(
                    QStringLiteral(
                        "'n Beskadigde lêer is opsy gesit en 'n nuwe een begin: van jou instellings of geskiedenis kan weg wees."),
                    QStringLiteral(
                        "A damaged file was put aside and a new one started: some of your settings or history may be gone.")),
            true);
    });
}

} // namespace

LinuxApp::Suites LinuxApp::maakSuites(const QString &dataGids, LinuxVoorkeure::Berging berging)
{
    // The folder first, so that the three do not race to make it.
    if (berging == LinuxVoorkeure::Berging::Leer && !maakPrivaatGids(dataGids))
        qCDebug(lcHost) << "the data folder could not be made private";
    const auto open = [&dataGids, berging](const QString &suite) {
        return std::async(std::launch::async, [suite, dataGids, berging] {
            return std::make_unique<LinuxVoorkeure>(suite, dataGids, berging);
        });
    };
    auto voorkeure = open(AlgemeneInstellings::SUITE);
    auto privaat = open(PrivaatInstellings::SUITE);
    auto bank = open(BankInstellings::SUITE);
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

LinuxApp::LinuxApp(const QString &dataGids) : LinuxApp(dataGids, maakSuites(dataGids)) {}

LinuxApp::LinuxApp(const QString &dataGids, Suites suites, Tydbron &tyd)
    : m_suites(std::move(suites)), m_weer(tyd.wekker([this] { probeerWeer(); })), voorkeure(*m_suites.voorkeure),
      privaatVoorkeure(*m_suites.privaat), bankVoorkeure(*m_suites.bank), profielStore(voorkeure, bankVoorkeure),
      splitStore(voorkeure, privaatVoorkeure), historyStore(privaatVoorkeure, voorkeure, HistoryStore::Laai::Later),
      lewendigKlient(webOorsprong().teks()),
      lewendigStore(privaatVoorkeure, lewendigKlient, geheime, LewendigStore::Laai::Later),
      leerKieser(*ui::deel::LeerDialoog::instance()),
      toestel(voorkeure, inligting(), dataGids + QStringLiteral("/deel"), *ui::melding::Meldings::instance(),
              *ui::deel::DeelPaneel::instance()),
      kameraKieser(galeryKieser),
      strokieLeser(kameraKieser, galeryKieser, strokieBesig(splitStore), strokieKlaar(splitStore, toestel))
{
    ui::deel::LeerKieser::stelApp(&leerKieser);
    splitStore.onNameChanged = [this](const QString &naam) { profielStore.syncNaam(naam); };
    toestel.setPrent(&strokiePrent);
    // Hand-off files live in their own folder: files the user saved are never swept.
    toestel.ruimTydelikOp();
    for (LinuxVoorkeure *suite : {&voorkeure, &privaatVoorkeure, &bankVoorkeure}) {
        // Told on the main thread, after what the writer itself says of it.
        suite->setOpSkryf([this, suite](bool gestoor) {
            QMetaObject::invokeMethod(
                &toestand, [this, suite, gestoor] { skryfGevolg(suite, gestoor); }, Qt::QueuedConnection);
        });
    }
#ifndef QT_NO_SESSIONMANAGER
    // The session ends: what is kept goes now, as the session may end the process before
    // it quits.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, &toestand, [this] { stoorGehoue(); });
#endif
    pasBeginInstellingsToe(voorkeure, toestand, toestel.weergaweKode());
    meldSuites(m_suites);
}

LinuxApp::~LinuxApp()
{
    ui::deel::LeerKieser::stelApp(nullptr);
    // The suites outlive the rest, whose last writes are no longer told.
    for (LinuxVoorkeure *suite : {&voorkeure, &privaatVoorkeure, &bankVoorkeure})
        suite->setOpSkryf(nullptr);
}

void LinuxApp::skryfGevolg(const LinuxVoorkeure *suite, bool gestoor)
{
    const bool vroeër = !m_onGestoor.isEmpty();
    if (gestoor) {
        m_onGestoor.remove(suite);
        // There is room again: what the other suites kept back goes too.
        if (stoorGehoue().isEmpty()) {
            m_weer->stop();
            m_weerWag = EERSTE_WEER;
        }
        return;
    }
    m_onGestoor.insert(suite);
    if (!m_weer->aktief())
        m_weer->begin(int(m_weerWag.count()));
    if (vroeër)
        return;
    // What was not stored is kept and goes with the next change, or the next retry.
    const QString teks = kanNieStoorNie();
    ui::melding::Meldings *meldings = ui::melding::Meldings::instance();
    if (!meldings->melding() || meldings->melding()->teks != teks)
        meldings->toast(teks, true);
}

void LinuxApp::probeerWeer()
{
    if (stoorGehoue().isEmpty()) {
        m_weerWag = EERSTE_WEER;
        return;
    }
    m_weerWag = std::min(m_weerWag * 2, LANGSTE_WEER);
    m_weer->begin(int(m_weerWag.count()));
}

QStringList LinuxApp::stoorGehoue()
{
    QStringList oor;
    for (LinuxVoorkeure *suite : {&voorkeure, &privaatVoorkeure, &bankVoorkeure}) {
        suite->probeerWeer();
        if (suite->hangend())
            oor << suite->suite();
    }
    return oor;
}

} // namespace brenvala::linux_host
