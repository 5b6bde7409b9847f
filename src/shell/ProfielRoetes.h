#pragma once

#include <QObject>

namespace brenvala {

class HistoryStore;
class Navigasie;
class ProfielStore;
class SplitStore;
class Toestel;
struct Profiel;

// What the profile screen does with the shell: store the profile and go on to the route
// that asked for it, or wipe it with what derives from it.
class ProfielRoetes : public QObject
{
    Q_OBJECT

public:
    ProfielRoetes(Toestel &toestel, SplitStore &split, HistoryStore &history, ProfielStore &profiel,
                  Navigasie &navigasie, QObject *parent = nullptr);

    // The profile screen was opened on the way to another route.
    bool profielEersteKeer() const;
    void stoorProfiel(const Profiel &p);
    void veeProfielUit();

private:
    Toestel &m_toestel;
    SplitStore &m_split;
    HistoryStore &m_history;
    ProfielStore &m_profiel;
    Navigasie &m_navigasie;
};

} // namespace brenvala
