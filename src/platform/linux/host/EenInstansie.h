#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace brenvala::linux_host {

// One running app per data folder: two processes on one folder would overwrite each
// other's stores. The first start holds a lock on a file in the folder and listens on a
// local socket only its user can reach; a later start hands its request (come forward,
// with a quick action or without) to the copy that answers there, and leaves.
//
// On the socket each side sends one frame: "BV", a two-byte big-endian length and that
// many bytes (at most MAKS_BOODSKAP). A request is "kom" or "kortpad " and a quick-action
// id; the answer is "ja". Anything else, longer or from another user is dropped unanswered.
class EenInstansie : public QObject
{
    Q_OBJECT

public:
    enum class Uitslag {
        Eienaar, // this process runs on the folder
        Oorgegee, // a running copy took the request: leave
        // The lock cannot be taken or written and no copy answers (a folder that cannot
        // be written, or a lock held from another computer): run without the folder.
        InGeheue,
    };

    static constexpr int MAKS_BOODSKAP = 256;

    explicit EenInstansie(const QString &dataGids, QObject *parent = nullptr);
    ~EenInstansie() override;

    // Asks a running copy first and takes the folder when none answers. `kortpad`, a
    // quick-action id, goes with the request.
    [[nodiscard]] Uitslag neem(const std::optional<QString> &kortpad = std::nullopt);
    // From now on the requests of later starts are told by the signals below; those that
    // came before (while the window was built) are told now: come forward once, and the
    // last quick action asked for.
    void begin();

    // Where a running copy listens; beside the user's other run-time files.
    QString sokNaam() const { return m_naam; }
    // One frame of `inhoud` as it goes over the socket.
    static QByteArray raam(const QByteArray &inhoud);

signals:
    // Another start asked this one to show its window.
    void kom();
    // And to perform this quick action (one of the ids of Kortpad).
    void kortpad(const QString &id);

private:
    enum class Antwoord { Ja, Niemand, Stil };
    enum class Slot { Geneem, Beset, KanNie };

    Antwoord vra(const QByteArray &versoek) const;
    Slot sluit();
    void luister();
    void bedien();
    void vertel(const std::optional<QString> &kortpad);

    QString m_naam;
    QString m_slotPad;
    int m_slot = -1;
    std::unique_ptr<QLocalServer> m_bediener;
    bool m_begin = false;
    bool m_wagKom = false;
    std::optional<QString> m_wagKortpad;
};

} // namespace brenvala::linux_host
