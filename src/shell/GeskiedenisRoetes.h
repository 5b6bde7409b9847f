#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace brenvala {

class HistoryStore;
class LewendigeKanaal;
class Navigasie;
class OngedaanAanbod;
class Toestel;

// What the settled-bill and history screens do with the shell: the hand-over text, paid
// marks (sent live to the table), sharing and removing an entry.
class GeskiedenisRoetes : public QObject {
    Q_OBJECT

public:
    GeskiedenisRoetes(Toestel &toestel, HistoryStore &history, Navigasie &navigasie, const LewendigeKanaal &lewendig,
                      OngedaanAanbod &ongedaan, QObject *parent = nullptr);

    Q_INVOKABLE QString afgehandelTeks() const;
    // The settlement fits in a QR code.
    Q_INVOKABLE bool afgehandelPas() const;
    Q_INVOKABLE void deelAfhandeling(const QString &teks);
    Q_INVOKABLE void eieBetaal(bool betaal);
    Q_INVOKABLE void persoonBetaal(const QString &naam);
    Q_INVOKABLE void deelGeskiedenis(const QString &teks);
    // Removes the entry on show and offers to undo that.
    Q_INVOKABLE void verwyderInskrywing();

private:
    std::optional<QString> geskiedenisId() const;

    Toestel &m_toestel;
    HistoryStore &m_history;
    Navigasie &m_navigasie;
    const LewendigeKanaal &m_lewendig;
    OngedaanAanbod &m_ongedaan;
};

} // namespace brenvala
