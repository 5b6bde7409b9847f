#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <set>

namespace brenvala {

class HistoryStore;
class LewendigeKanaal;
class Navigasie;
class SplitStore;
class Toestel;

// What a guest's screens do with the shell: send the picks, say how they travel, share them.
class GasRoetes : public QObject
{
    Q_OBJECT

public:
    using Ids = std::set<qint32>;
    using Aantal = std::map<qint32, qint32>;

    GasRoetes(Toestel &toestel, SplitStore &split, HistoryStore &history, Navigasie &navigasie,
              const LewendigeKanaal &lewendig, QObject *parent = nullptr);

    // Stores the picks, starts the history entry with an estimate, sends them live.
    void gasStuur(const QString &naam, const Ids &ids, const Aantal &aantal);
    QString gasStuurTeks() const;
    void deelKeuse(const QString &teks);

private:
    Toestel &m_toestel;
    SplitStore &m_split;
    HistoryStore &m_history;
    Navigasie &m_navigasie;
    const LewendigeKanaal &m_lewendig;
};

} // namespace brenvala
