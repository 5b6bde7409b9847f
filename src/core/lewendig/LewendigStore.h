#pragma once

#include "core/lewendig/GeheimeStoor.h"
#include "core/lewendig/LewendigKlient.h"
#include "core/lewendig/LewendigeTafel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <utility>

namespace brenvala {

class Voorkeure;

// The live tables of this device, persisted under "lewendig.tafels" in the private
// preferences; host tokens live only in the secure credential store under
// "lewendig.wag." + table id. Main thread only.
class LewendigStore : public QObject
{
    Q_OBJECT

public:
    // When the stored tables are read, which asks the credential store for the host
    // tokens: in the constructor, or at `laai` (or the first use before it), so that a
    // start can leave the credential store until its first frame.
    enum class Laai { Nou, Later };

    // The store, the client and the credential store must outlive this object.
    LewendigStore(Voorkeure &prefs, const LewendigKlient &klient, GeheimeStoor &geheime, QObject *parent = nullptr);
    LewendigStore(Voorkeure &prefs, const LewendigKlient &klient, GeheimeStoor &geheime, Laai wanneer,
                  QObject *parent = nullptr);

    // Every use reads the stored tables first when they have not been read yet (which may
    // ask the credential store, move old tokens and write): the readers too are not const.
    bool gelaai() const { return m_gelaai; }
    // Reads the stored tables and their tokens unless that is done.
    void laai();

    // Session id to table, in the store's order (one entry per session).
    const QList<LewendigeTafel> &tafels()
    {
        laai();
        return m_tafels;
    }
    std::optional<LewendigeTafel> get(const QString &sessionId);
    bool isLewendig(const QString &sessionId, qint64 nou);
    // The table has delivered a message and has nothing left in its outbox.
    bool afgelewer(const QString &sessionId);
    // A new host code (118 characters) whose token is kept in the credential store;
    // empty when the credential store refuses it.
    QString nuweGasheerTafel();
    void begin(const QString &sessionId, const QString &lewendig, bool gasheer);
    // Queues a bare message code for the table; false when refused.
    bool stuur(const QString &sessionId, const QString &kode);
    void vergeet(const QString &sessionId);
    // One synchronisation pass with the relay; the new codes in arrival order.
    QCoro::Task<QList<LewendigeBoodskap>> sinkroniseer(QString sessionId);

    // Asks the credential store again for what it refused when the tables were loaded
    // (it was locked or unreachable): a table whose token comes back is live as it was
    // stored, and a token an older version kept in clear moves in. Cheap when nothing
    // waits.
    void herprobeer();
    // The back-off of a session: consecutive failures and the time before which no
    // pass runs; nothing when there is none.
    std::optional<std::pair<int, qint64>> uitstel(const QString &sessionId);

    static inline const QString SLEUTEL = QStringLiteral("lewendig.tafels");
    static QString tokenNaam(QStringView tafelId) { return QStringLiteral("lewendig.wag.").append(tafelId); }

Q_SIGNALS:
    void tafelsChanged();

private:
    using Verandering = std::function<std::optional<LewendigeTafel>(const LewendigeTafel &)>;

    std::optional<LewendigeTafel> opdateer(const QString &sessionId, const Verandering &verandering);
    void fout(const QString &sessionId);
    void stel(const LewendigeTafel &tafel);
    QList<LewendigeTafel> hou(QList<LewendigeTafel> lys) const;
    void save();
    void leesGestoor();
    // The loaded table of a session.
    std::optional<LewendigeTafel> gelaaide(const QString &sessionId) const;
    void stelTafels(QList<LewendigeTafel> lys);
    // Deletes the token item of a dropped host table unless a kept host table still uses it.
    void veeToken(const LewendigeTafel &weg);
    qsizetype indeks(const QString &sessionId) const;
    // The table still waits for the token the credential store refused at loading.
    bool wag(const QString &sessionId) const;
    // The table as it is stored: a waiting one as a host table with its stored dead flag.
    LewendigeTafel alsGestoor(const LewendigeTafel &t) const;

    Voorkeure &m_prefs;
    const LewendigKlient &m_klient;
    GeheimeStoor &m_geheime;
    bool m_gelaai = false;
    QList<LewendigeTafel> m_tafels;
    QHash<QString, std::pair<int, qint64>> m_uitstel;
    // Host tables loaded without their token because the credential store refused: the
    // code they were stored with and their stored dead flag, by session. Meanwhile they
    // are dead in memory and stored as they were.
    struct Wag {
        QString lewendig;
        bool dood = false;
    };
    QHash<QString, Wag> m_wagOpToken;
    // Host tables whose token an older version stored in clear and the credential store
    // has not taken yet: their code, by session. They work, and are stored with the
    // token in clear as they were found, until herprobeer moves it.
    QHash<QString, QString> m_inSkoon;
    bool inSkoon(const QString &sessionId) const;
};

} // namespace brenvala
