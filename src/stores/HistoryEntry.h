#pragma once

#include "core/split/SettledBill.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace brenvala {

// This device's role in a split; its name is stored and forms entry ids.
enum class Rol { GASHEER, GAS };

QString rolNaam(Rol r);
[[nodiscard]] std::optional<Rol> rolVanNaam(const QString &naam);

// One split in the history.
struct HistoryEntry {
    Q_GADGET
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(QString sessionId MEMBER sessionId)
    Q_PROPERTY(bool gasheer READ gasheer)
    Q_PROPERTY(QString hostName MEMBER hostName)
    Q_PROPERTY(qint64 dateMillis MEMBER dateMillis)
    Q_PROPERTY(QString myName MEMBER myName)
    Q_PROPERTY(qint64 myTotalCents MEMBER myTotalCents)
    Q_PROPERTY(qint64 billCents MEMBER billCents)
    Q_PROPERTY(bool afgehandel MEMBER afgehandel)
    Q_PROPERTY(bool ekBetaal MEMBER ekBetaal)
    Q_PROPERTY(QStringList vertroudeBetaal MEMBER vertroudeBetaal)

public:
    QString sessionId{};
    Rol rol = Rol::GAS;
    QString hostName{};
    qint64 dateMillis = 0;
    QString myName{};
    qint64 myTotalCents = 0;
    qint64 billCents = 0;
    bool afgehandel = false;
    bool ekBetaal = false;
    std::optional<SettledBill> settled{};
    QStringList vertroudeBetaal{};

    bool operator==(const HistoryEntry &) const = default;

    // Role name, ":" and the session id.
    QString id() const;
    bool gasheer() const { return rol == Rol::GASHEER; }
    // The person of the settlement who is this user.
    std::optional<SettledPerson> me() const;
};

} // namespace brenvala

Q_DECLARE_METATYPE(brenvala::HistoryEntry)
