#pragma once

#include "core/lewendig/LewendigeTafel.h"
#include "core/platform/Slaap.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <vector>

namespace brenvala {

class AppToestand;
class HistoryStore;
class Inname;
class LewendigStore;
class SplitStore;
class WortelInstellings;

// The live-table loop: while the app is in the foreground and live tables are on, a pass
// over the tables that are due, then a pause; what a pass brings goes to the intake. It
// also joins the hosted and the guest table to the store and makes the host's live code.
// QCoro tasks cannot be cancelled, so a restart bumps a generation that every step
// checks after it resumes.
class LewendigeLus : public QObject
{
    Q_OBJECT

public:
    // `store` may be null (no live tables): nothing then runs. The pause between passes
    // is timed by `tyd`.
    LewendigeLus(AppToestand &toestand, SplitStore &split, HistoryStore &history, WortelInstellings &instellings,
                 Inname &inname, LewendigStore *store, Tydbron &tyd, QObject *parent = nullptr);
    ~LewendigeLus() override;

    static constexpr std::chrono::milliseconds POUSE{4000};
    // A shorter pause, for whole apps run on the wall clock that should be quick (the
    // end-to-end test).
    void stelPouse(std::chrono::milliseconds pouse) { m_pouseDuur = pouse; }

    // Follows the app state and the stores from now on.
    void begin();
    void tafelEffekte();
    void herbeginLus();

    bool lusLoop() const { return m_lusLoop; }

    // Live tables that a pass with these values synchronises, in the store's order.
    static QStringList toeTafels(const QList<LewendigeTafel> &tafels, const QSet<QString> &altyd,
                                 const QHash<QString, qint64> &laasSink, qint64 nou);

signals:
    // A pass ended (tests and benchmarks).
    void lusDeurlopeKlaar();

private:
    void gasheerTafelEffek();
    void gasTafelEffek();
    QCoro::Task<> lus(quint64 gen);
    QCoro::Task<> deurloop(quint64 gen, QHash<QString, qint64> &laas);
    // A table's sync, started.
    struct Gang {
        QString sessionId;
        QCoro::Task<QList<LewendigeBoodskap>> taak;
    };
    // Waits for the started syncs and hands on what they bring in their order; false when
    // the pass stops here.
    QCoro::Task<bool> lewer(quint64 gen, std::vector<Gang> gange);

    AppToestand &m_toestand;
    SplitStore &m_split;
    HistoryStore &m_history;
    WortelInstellings &m_instellings;
    Inname &m_inname;
    QPointer<LewendigStore> m_store;
    bool m_begin = false;
    std::optional<QString> m_gasheerSleutel;
    std::optional<QString> m_gasSleutel;
    bool m_gasheerLewendig = false;
    bool m_gasLewendig = false;
    bool m_effekGasheerGedoen = false;
    bool m_effekGasGedoen = false;
    quint64 m_lusGen = 0;
    bool m_lusLoop = false;
    QSet<QString> m_inVlug; // tables inside a sync, across restarts of the loop
    std::chrono::milliseconds m_pouseDuur = POUSE;
    Slaap m_pouse; // last: a loop waiting in it ends first
};

} // namespace brenvala
