#pragma once

#include "core/lewendig/LewendigKlient.h"
#include "core/lewendig/LewendigStore.h"
#include "core/platform/Tydbron.h"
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
#include <QStringList>

#include <chrono>
#include <memory>

namespace brenvala::linux_host {

// What the feedback mail says of this computer: the Linux system, the desktop and the
// processor, with no host name, user name or serial.
QString toestelBeskrywing();

// The composition root: every long-lived object of the process, built once in this
// order and kept until the process ends. The start-up settings run last. The history and
// the live tables (with their host tokens) are read when `historyStore.laai()` and
// `lewendigStore.laai()` are called (or at their first use).
// Changes a suite keeps because its write failed (a full disk) are tried again on a
// back-off while any are kept, at once when another write holds, when the session ends,
// and a last time as the suites close.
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
    // files live. The second form takes suites maakSuites opened for the same folder, and
    // the timers of the back-off.
    explicit LinuxApp(const QString &dataGids);
    LinuxApp(const QString &dataGids, Suites suites, Tydbron &tyd = Tydbron::stelsel());
    ~LinuxApp();
    LinuxApp(const LinuxApp &) = delete;
    LinuxApp &operator=(const LinuxApp &) = delete;

    // The wait before the first retry of kept changes; it doubles after each retry that
    // fails, up to the longest.
    static constexpr std::chrono::milliseconds EERSTE_WEER{1000};
    static constexpr std::chrono::milliseconds LANGSTE_WEER{60000};

    // Tries now what every suite keeps; the names of the suites that still keep changes.
    QStringList stoorGehoue();

private:
    // A write that failed is told once, and again only after the writes held.
    void skryfGevolg(const LinuxVoorkeure *suite, bool gestoor);
    void probeerWeer();

    Suites m_suites;
    QSet<const LinuxVoorkeure *> m_onGestoor;
    std::unique_ptr<Tydbron::Wekker> m_weer;
    std::chrono::milliseconds m_weerWag = EERSTE_WEER;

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
