/*
 * Builds the shell's parts and starts them in a fixed order. The constructor only wires the parts
 * together; `begin` starts the dialogs, the update check and the navigation, then hands over to
 * `beginInname` for the message intake and the live-table loop. That second stage runs at once
 * when the history is loaded, and otherwise when the history next reports a change of its loaded
 * state. One flag for each stage makes a repeated start do nothing.
 */
#include "shell/AppBeheer.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/WebOorsprong.h"
#include "stores/HistoryStore.h"

#include <QQmlEngine>

namespace brenvala {

namespace {

// Used for both the dialogs and the update check, so that both work with the same origin.
QString oorsprongVan(const AppOpstelling &o)
{
    return o.oorsprong.isEmpty() ? webOorsprong().teks() : o.oorsprong;
}

} // namespace

// The parts are built in the order the header declares them, whatever the order here.
// `m_naamKeuse` and `m_ongedaan` are default-built, so they are missing from this list although
// other parts take them. `opstelling.tyd` is dereferenced and must not be null.
AppBeheer::AppBeheer(AppToestand &toestand, Toestel &toestel, SplitStore &splitStore, HistoryStore &historyStore,
                     ProfielStore &profielStore, LewendigStore *lewendigStore, const AppOpstelling &opstelling,
                     QObject *parent)
    : QObject(parent), m_instellings(toestel, toestand), m_kanaal(lewendigStore, m_instellings),
      m_navigasie(splitStore, historyStore, profielStore, m_naamKeuse),
      m_dialoe(toestand, toestel, historyStore, splitStore, oorsprongVan(opstelling), opstelling.ontwikkelaarEpos),
      m_toer(toestand, toestel), m_inname(toestand, toestel, splitStore, historyStore, m_navigasie, m_instellings,
                                          m_dialoe, m_kanaal, m_naamKeuse),
      m_antwoorde(toestand, toestel, splitStore, historyStore, m_navigasie, m_dialoe, m_kanaal, m_naamKeuse, m_inname),
      m_lus(toestand, splitStore, historyStore, m_instellings, m_inname, lewendigStore, *opstelling.tyd),
      m_opdatering(toestand, toestel, m_instellings, m_dialoe, oorsprongVan(opstelling), opstelling.stelsel,
                   *opstelling.tyd),
      m_gasheer(toestel, splitStore, historyStore, m_navigasie, m_kanaal),
      m_gas(toestel, splitStore, historyStore, m_navigasie, m_kanaal),
      m_geskiedenis(toestel, historyStore, m_navigasie, m_kanaal, m_ongedaan),
      m_profiel(toestel, splitStore, historyStore, profielStore, m_navigasie), m_history(historyStore),
      m_lewendigStore(lewendigStore != nullptr)
{
    // QML reads the parts it is given; it never owns them.
    for (QObject *deel :
         std::initializer_list<QObject *>{&m_instellings, &m_navigasie, &m_ongedaan, &m_dialoe, &m_toer, &m_antwoorde})
        QQmlEngine::setObjectOwnership(deel, QQmlEngine::CppOwnership);
}

AppBeheer::~AppBeheer() = default;

void AppBeheer::begin()
{
    if (m_begin)
        return;
    // Set before anything starts, so that an effect that leads back here returns at once.
    m_begin = true;
    // Connected before the first `taal` below; later language changes then arrive by the same
    // signal.
    connect(&Taalstaat::instance(), &Taalstaat::huidigeChanged, this, &AppBeheer::taal);
    m_dialoe.begin();
    m_opdatering.begin();
    m_navigasie.begin();

    // The first run of each effect, in the order they depend on each other.
    emit taal();
    m_opdatering.herbeginHek();
    m_dialoe.voorstelBeskryf();
    if (m_history.gelaai())
        beginInname();
    else
        // Queued: a first use that loads the history is not interrupted by the intake.
        connect(&m_history, &HistoryStore::gelaaiChanged, this, &AppBeheer::beginInname,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Runs even while the intake still waits for the history.
    m_navigasie.kykTerugval();
}

void AppBeheer::beginInname()
{
    if (m_innameBegin)
        return;
    m_innameBegin = true;
    m_inname.begin();
    m_lus.begin();
    m_inname.kortpadEffek();
    m_lus.tafelEffekte();
    m_inname.dreineer();
    // Without a live store there is no loop to run; the other steps do not depend on it.
    if (m_lewendigStore)
        m_lus.herbeginLus();
    m_inname.inkomendEffek();
}

} // namespace brenvala
