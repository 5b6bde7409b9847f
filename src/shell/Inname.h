#pragma once

#include "core/lewendig/LewendigeTafel.h"
#include "core/split/SettledBill.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace brenvala {

class AppToestand;
class DialoogRy;
class HistoryStore;
class LewendigeKanaal;
class Navigasie;
class SplitStore;
class Toestel;
class WortelInstellings;

// Message intake: texts the user hands over (pasted, scanned, shared in), quick
// actions, live-table messages, and the answers to the dialogs that guard a settlement
// before it changes the history. Live-table messages that arrive while such a dialog is
// open wait in a queue, whole, and are handled once it closes.
class Inname : public QObject {
    Q_OBJECT

public:
    Inname(AppToestand &toestand, Toestel &toestel, SplitStore &split, HistoryStore &history, Navigasie &navigasie,
           WortelInstellings &instellings, DialoogRy &dialoe, const LewendigeKanaal &lewendig, QObject *parent = nullptr);

    // Told of each quick action before it is acted on.
    std::function<void(const QString &)> opKortpad;

    // Follows the app state and the dialogs from now on.
    void begin();
    void kortpadEffek();
    void inkomendEffek();
    void dreineer();

    // Reads a product message and acts on it; a toast when there is none. True when
    // the text held a message that was taken.
    bool verwerk(const std::optional<QString> &teks);
    // A guest's settlement for `naam`, guarded by the trusted payment details.
    void gasAfhandeling(const SettledBill &s, const QString &naam);
    void stoorGas(const SettledBill &s, const QString &naam, bool vertrouNuut);
    void hanteerLewendig(const LewendigeBoodskap &m);
    const QList<LewendigeBoodskap> &lewendigeRy() const { return m_lewendigeRy; }
    // A dialog waits: live-table messages go into the queue.
    bool houBoodskappe() const;

    // The settlement the name picker shows, when one waits for a name.
    const std::optional<SettledBill> &kiesNaamRekening() const { return m_kiesNaam; }

    // Dialog answers.
    Q_INVOKABLE void voorstelMaakOop();
    Q_INVOKABLE void voorstelNieNou();
    Q_INVOKABLE void betaalHouVorige();
    Q_INVOKABLE void betaalNuwesReg();
    Q_INVOKABLE void betaalWeg();
    Q_INVOKABLE void merkAsBetaal();
    Q_INVOKABLE void merkNieNou();

    // The guest's join screen, the bill scanner and the name picker.
    void gasPlak();
    void rekeningGeskandeer(const QString &kode);
    void kiesNaam(const QString &naam);

signals:
    void lewendigeRyChanged();

private:
    void setKiesNaam(std::optional<SettledBill> v);
    void setLewendigeRy(QList<LewendigeBoodskap> v);
    void hanteerGasheer(const LewendigeBoodskap &m);
    void hanteerGas(const LewendigeBoodskap &m);
    std::optional<QString> gasNaam(const SettledBill &s) const;

    AppToestand &m_toestand;
    Toestel &m_toestel;
    SplitStore &m_split;
    HistoryStore &m_history;
    Navigasie &m_navigasie;
    WortelInstellings &m_instellings;
    DialoogRy &m_dialoe;
    const LewendigeKanaal &m_lewendig;
    std::optional<SettledBill> m_kiesNaam;
    QList<LewendigeBoodskap> m_lewendigeRy;
    bool m_begin = false;
    bool m_dreineer = false;
    bool m_dreineerWeer = false;
};

} // namespace brenvala
