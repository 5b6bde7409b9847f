#pragma once

#include "core/split/SettledBill.h"
#include "shell/TafelStatus.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>

namespace brenvala {

class HistoryStore;
class LewendigeKanaal;
class Navigasie;
class SplitStore;
class Toestel;

// What the host's screens do with the shell: the table hub's summary on the home
// screen, the table and its QR code, the picks taken in, picking for a person, and the
// settlement.
class GasheerRoetes : public QObject
{
    Q_OBJECT

public:
    using Ids = std::set<qint32>;
    using Aantal = std::map<qint32, qint32>;

    GasheerRoetes(Toestel &toestel, SplitStore &split, HistoryStore &history, Navigasie &navigasie,
                  const LewendigeKanaal &lewendig, QObject *parent = nullptr);

    // The table hub's summary of the split in progress: gasheerItems, gasheerTotaal,
    // gasheerKode, keuses, gasVan, gasKode, gasGekies (the codes and name null when none),
    // kept up to date with the split store.
    const TafelStatusHouer &tafelStatus() const { return m_tafelStatus; }

    // Home: the hosted table thrown away, the guest table left.
    Q_INVOKABLE void gooiWeg();
    Q_INVOKABLE void verlaat();
    void gooiTafelWeg();
    Q_INVOKABLE void deelRekening(const QString &teks);
    QString qrRekeningTeks() const;
    // Picks pasted or scanned on the table screen.
    void keuseGeplak();
    void keuseGeskandeer(const QString &kode);

    // The pick page for `vir` ("kies-vir:" + vir): the person removed, or their picks
    // stored under `persoon` (false when another claim has that name); either goes back.
    void kiesVirVerwyder(const QString &vir);
    bool kiesVirStuur(const QString &vir, const QString &persoon, const Ids &ids, const Aantal &aantal);

    // The result screen settled the bill.
    void afgehandel(const SettledBill &s);

private:
    TafelStatus status() const;

    Toestel &m_toestel;
    SplitStore &m_split;
    HistoryStore &m_history;
    Navigasie &m_navigasie;
    const LewendigeKanaal &m_lewendig;
    TafelStatusHouer m_tafelStatus;
};

} // namespace brenvala
