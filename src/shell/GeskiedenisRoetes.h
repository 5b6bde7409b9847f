#pragma once

#include <QObject>
#include <QString>

namespace brenvala {

class HistoryStore;
class LewendigeKanaal;
class Navigasie;
class OngedaanAanbod;
class Toestel;

// What the settled-bill and history screens do with the shell: the hand-over text, paid
// marks (sent live to the table), sharing and removing an entry.
class GeskiedenisRoetes : public QObject
{
    Q_OBJECT

public:
    GeskiedenisRoetes(Toestel &toestel, HistoryStore &history, Navigasie &navigasie, const LewendigeKanaal &lewendig,
                      OngedaanAanbod &ongedaan, QObject *parent = nullptr);

    // Each of these acts on the history entry `id` (none there: nothing).
    QString afgehandelTeks(const QString &id) const;
    // The settlement fits in a QR code.
    bool afgehandelPas(const QString &id) const;
    void deelAfhandeling(const QString &teks);
    void eieBetaal(const QString &id, bool betaal);
    void persoonBetaal(const QString &id, const QString &naam);
    void deelGeskiedenis(const QString &teks);
    // Removes the entry, leaves its screen and offers to undo that.
    void verwyderInskrywing(const QString &id);

private:
    Toestel &m_toestel;
    HistoryStore &m_history;
    Navigasie &m_navigasie;
    const LewendigeKanaal &m_lewendig;
    OngedaanAanbod &m_ongedaan;
};

} // namespace brenvala
