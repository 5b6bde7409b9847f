#pragma once

#include "core/lewendig/LewendigKlient.h"
#include "core/lewendig/LewendigStore.h"
#include "platform/linux/fotoleser/Kiesers.h"
#include "platform/linux/fotoleser/LinuxStrokieLeser.h"
#include "platform/linux/geheime/LuiGeheimeStoor.h"
#include "platform/linux/strokie/LinuxStrokiePrent.h"
#include "platform/linux/toestel/LinuxToestel.h"
#include "platform/linux/toestel/PortaalKieser.h"
#include "platform/linux/voorkeure/LinuxVoorkeure.h"
#include "shell/AppToestand.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"

#include <QSet>
#include <QString>

#include <memory>

namespace brenvala::linux_host {

// What the feedback mail says of this computer: the Linux system, the desktop and the
// processor, with no host name, user name or serial.
QString toestelBeskrywing();

// The composition root: every long-lived object of the process, built once in this
// order and kept until the process ends. The start-up settings run last. The history and
// the live tables (with their host tokens) are read when `historyStore.laai()` and
// `lewendigStore.laai()` are called (or at their first use).
class LinuxApp
{
public:
    // The three preference suites of a data folder. Each is a file to open and check
    // (and to make on a first start), so they are opened side by side.
    struct Suites {
        std::unique_ptr<LinuxVoorkeure> voorkeure;
        std::unique_ptr<LinuxVoorkeure> privaat;
        std::unique_ptr<LinuxVoorkeure> bank;
    };
    // Opens them on threads of their own and waits; what a suite throws comes out here.
    // With `berging` Geheue they keep their values in memory only.
    static Suites maakSuites(const QString &dataGids, LinuxVoorkeure::Berging berging = LinuxVoorkeure::Berging::Leer);

    // `dataGids`: the user's data folder, where the preference suites and the share
    // files live. The second form takes suites maakSuites opened for the same folder.
    explicit LinuxApp(const QString &dataGids);
    LinuxApp(const QString &dataGids, Suites suites);
    ~LinuxApp();
    LinuxApp(const LinuxApp &) = delete;
    LinuxApp &operator=(const LinuxApp &) = delete;

private:
    // A write that failed is told once, and again only after the writes held.
    void skryfGevolg(const LinuxVoorkeure *suite, bool gestoor);

    Suites m_suites;
    QSet<const LinuxVoorkeure *> m_onGestoor;

public:
    LinuxVoorkeure &voorkeure;
    LinuxVoorkeure &privaatVoorkeure;
    LinuxVoorkeure &bankVoorkeure;
    ProfielStore profielStore;
    SplitStore splitStore;
    HistoryStore historyStore;
    // Made, with its library, when a host token is first needed.
    LuiGeheimeStoor geheime;
    LewendigKlient lewendigKlient;
    LewendigStore lewendigStore;
    // Draws the receipt pictures the device shares; kept past the device, and gone (its
    // workers waited for) before the application object.
    LinuxStrokiePrent strokiePrent;
    // The app's file chooser: the desktop's own where a portal offers one, else the app's
    // own dialog. Kept past the device, whose save question it may still hold.
    PortaalKieser leerKieser;
    LinuxToestel toestel;
    AppToestand toestand;
    // The receipt-photo reader: owned here, so that a reading outlives the scan screen.
    GaleryKieser galeryKieser;
    KameraKieser kameraKieser;
    LinuxStrokieLeser strokieLeser;
};

} // namespace brenvala::linux_host
