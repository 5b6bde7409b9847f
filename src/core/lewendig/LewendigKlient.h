#pragma once

#include "core/lewendig/TafelSleutels.h"

#include <QList>
#include <QMap>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace brenvala {

// Client of the live-table relay: register (PUT), post into the own lane (POST) and
// fetch a page (GET). It seals and opens, and leaves every status to the caller.
class LewendigKlient
{
public:
    // One fetched page.
    struct Bladsy {
        struct Boodskap {
            qint64 n = 0;
            bool vanGasheer = false; // lane "h"
            std::optional<QString> teks; // nothing when it did not open
            bool operator==(const Boodskap &) const = default;
        };
        qint32 status = 0;
        QList<Boodskap> boodskappe;
        qint64 tot = 0; // the page is complete up to this number
        qint64 laaste = 0; // the newest number on the relay
    };

    // `basis`: the product web origin (scheme, host, port), without a trailing slash.
    explicit LewendigKlient(QString basis);

    const QString &basis() const { return m_basis; }

    QCoro::Task<qint32> registreer(TafelSleutels s, QString gasheerToken) const;
    // Seals `kode` for the lane of the sender ("h" with a host token) under a fresh nonce.
    QCoro::Task<qint32> stuur(TafelSleutels s, QString gasheerToken, QString kode) const;
    // A 200 whose body is no readable page (empty, as the HTTP layer leaves a body over
    // its cap, or of another shape) counts as a failed fetch: status 0, nothing read.
    QCoro::Task<Bladsy> haal(TafelSleutels s, QString gasheerToken, qint64 na) const;
    // Reads one reply to a fetch after `na`.
    static Bladsy leesBladsy(const TafelSleutels &s, qint64 na, qint32 status, const QString &liggaam);

private:
    QString url(const TafelSleutels &s, bool boodskappe) const;
    static QMap<QString, QString> koppe(const TafelSleutels &s, const QString &gasheerToken);

    QString m_basis;
};

} // namespace brenvala
