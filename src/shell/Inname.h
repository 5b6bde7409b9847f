#pragma once

#include "core/lewendig/LewendigeTafel.h"
#include "core/split/SettledBill.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace brenvala {

class AppToestand;
class DialoogRy;
class HistoryStore;
class LewendigeKanaal;
class NaamKeuse;
class Navigasie;
class SplitStore;
class Toestel;
class WortelInstellings;

// Message intake: texts the user hands over (pasted, scanned, shared in), quick actions
// and live-table messages. A settlement that names nobody this phone knows waits in
// `naamKeuse` for the name picker. Live-table messages that arrive while a dialog that
// guards the history is open wait in a queue, whole, and are handled once it closes.
class Inname : public QObject
{
    Q_OBJECT

public:
    Inname(AppToestand &toestand, Toestel &toestel, SplitStore &split, HistoryStore &history, Navigasie &navigasie,
           WortelInstellings &instellings, DialoogRy &dialoe, const LewendigeKanaal &lewendig, NaamKeuse &naamKeuse,
           QObject *parent = nullptr);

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

    // The guest's join screen and the bill scanner.
    void gasPlak();
    void rekeningGeskandeer(const QString &kode);

signals:
    // Each quick action, before it is acted on.
    void kortpad(const QString &id);
    void lewendigeRyChanged();

private:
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
    NaamKeuse &m_naamKeuse;
    QList<LewendigeBoodskap> m_lewendigeRy;
    bool m_begin = false;
    bool m_dreineer = false;
    bool m_dreineerWeer = false;
};

} // namespace brenvala
