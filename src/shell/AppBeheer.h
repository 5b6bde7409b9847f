#pragma once

#include "core/geld/Taal.h"
#include "core/platform/Tydbron.h"
#include "shell/DialoogAntwoorde.h"
#include "shell/DialoogRy.h"
#include "shell/GasRoetes.h"
#include "shell/GasheerRoetes.h"
#include "shell/GeskiedenisRoetes.h"
#include "shell/Inname.h"
#include "shell/LewendigeKanaal.h"
#include "shell/LewendigeLus.h"
#include "shell/NaamKeuse.h"
#include "shell/Navigasie.h"
#include "shell/OngedaanAanbod.h"
#include "shell/OpdateringKyk.h"
#include "shell/ProfielRoetes.h"
#include "shell/Toer.h"
#include "shell/WortelInstellings.h"

#include <QObject>
#include <QString>

namespace brenvala {

class AppToestand;
class HistoryStore;
class LewendigStore;
class ProfielStore;
class SplitStore;
class Toestel;

// What the composition root configures for the shell.
struct AppOpstelling {
    QString oorsprong; // product web origin; empty: the one in force (webOorsprong)
    QString ontwikkelaarEpos; // where crash reports are mailed
    Stelsel stelsel = Stelsel::LINUX;
    // The timers of the live-table loop and the update check.
    Tydbron *tyd = &Tydbron::stelsel();
};

// The shell: its parts, each with one job, built on the stores and wired to each other.
// The root screen reaches the parts it uses through their properties, the screens'
// factories the rest through the accessors; nothing runs until `begin`.
// Main thread only.
class AppBeheer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(brenvala::Navigasie *navigasie READ navigasieQml CONSTANT)
    Q_PROPERTY(brenvala::WortelInstellings *instellings READ instellingsQml CONSTANT)
    Q_PROPERTY(brenvala::DialoogRy *dialoe READ dialoeQml CONSTANT)
    Q_PROPERTY(brenvala::DialoogAntwoorde *antwoorde READ antwoordeQml CONSTANT)
    Q_PROPERTY(brenvala::OngedaanAanbod *ongedaan READ ongedaanQml CONSTANT)
    Q_PROPERTY(brenvala::Toer *toer READ toerQml CONSTANT)

public:
    // Reads the settings from the general store of `toestel`; `lewendigStore` may be
    // null (no live tables).
    AppBeheer(AppToestand &toestand, Toestel &toestel, SplitStore &splitStore, HistoryStore &historyStore,
              ProfielStore &profielStore, LewendigStore *lewendigStore, const AppOpstelling &opstelling,
              QObject *parent = nullptr);
    ~AppBeheer() override;

    // Starts the effects: each runs once now and again when what it follows changes. The
    // message intake and the live-table loop read the history to tell what is new: while
    // it is not loaded they wait for it.
    void begin();

    Navigasie &navigasie() { return m_navigasie; }
    WortelInstellings &instellings() { return m_instellings; }
    DialoogRy &dialoe() { return m_dialoe; }
    NaamKeuse &naamKeuse() { return m_naamKeuse; }
    Inname &inname() { return m_inname; }
    DialoogAntwoorde &antwoorde() { return m_antwoorde; }
    OngedaanAanbod &ongedaan() { return m_ongedaan; }
    Toer &toer() { return m_toer; }
    LewendigeLus &lus() { return m_lus; }
    OpdateringKyk &opdatering() { return m_opdatering; }
    GasheerRoetes &gasheer() { return m_gasheer; }
    GasRoetes &gas() { return m_gas; }
    GeskiedenisRoetes &geskiedenis() { return m_geskiedenis; }
    ProfielRoetes &profiel() { return m_profiel; }
    const LewendigeKanaal &kanaal() const { return m_kanaal; }

signals:
    // At the start (in `begin`) and on every change of language.
    void taal();

private:
    Navigasie *navigasieQml() { return &m_navigasie; }
    WortelInstellings *instellingsQml() { return &m_instellings; }
    DialoogRy *dialoeQml() { return &m_dialoe; }
    DialoogAntwoorde *antwoordeQml() { return &m_antwoorde; }
    OngedaanAanbod *ongedaanQml() { return &m_ongedaan; }
    Toer *toerQml() { return &m_toer; }
    void beginInname();

    // In the order they are built: each takes only the ones before it.
    WortelInstellings m_instellings;
    LewendigeKanaal m_kanaal;
    NaamKeuse m_naamKeuse;
    Navigasie m_navigasie;
    OngedaanAanbod m_ongedaan;
    DialoogRy m_dialoe;
    Toer m_toer;
    Inname m_inname;
    DialoogAntwoorde m_antwoorde;
    LewendigeLus m_lus;
    OpdateringKyk m_opdatering;
    GasheerRoetes m_gasheer;
    GasRoetes m_gas;
    GeskiedenisRoetes m_geskiedenis;
    ProfielRoetes m_profiel;
    HistoryStore &m_history;
    bool m_lewendigStore = false;
    bool m_begin = false;
    bool m_innameBegin = false;
};

} // namespace brenvala
