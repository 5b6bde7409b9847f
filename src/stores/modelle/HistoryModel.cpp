/*
 * Copies the history store's entries into rows keyed by the entry's id, first on construction and
 * again on entriesChanged. stel compares old and new entries, so an entry that changes under the
 * same id updates its row in place.
 */
#include "stores/modelle/HistoryModel.h"

#include "core/split/Utf8.h"
#include "stores/HistoryStore.h"

namespace brenvala {

HistoryModel::HistoryModel(HistoryStore &store, QObject *parent) : SleutelLysModel(parent)
{
    stel(store.entries());
    connect(&store, &HistoryStore::entriesChanged, this, [this, &store] { stel(store.entries()); });
}

QHash<int, QByteArray> HistoryModel::roleNames() const
{
    // stel walks this table to find which values changed, so a role handled in waarde but left out
    // here would change without a dataChanged.
    return {
        {IdRol, "id"},
        {SessionIdRol, "sessionId"},
        {GasheerRol, "gasheer"},
        {HostNameRol, "hostName"},
        {VoorletterRol, "voorletter"},
        {DateMillisRol, "dateMillis"},
        {MyNameRol, "myName"},
        {MyTotalCentsRol, "myTotalCents"},
        {BillCentsRol, "billCents"},
        {AfgehandelRol, "afgehandel"},
        {EkBetaalRol, "ekBetaal"},
    };
}

QVariant HistoryModel::waarde(const HistoryEntry &ry, int rol) const
{
    switch (rol) {
    case IdRol:
        return ry.id();
    case SessionIdRol:
        return ry.sessionId;
    case GasheerRol:
        return ry.gasheer();
    case HostNameRol:
        return ry.hostName;
    case VoorletterRol:
        // Derived on reading: a host renamed from Anna to Anton changes hostName while the letter
        // stays A.
        return voorletter(ry.hostName);
    case DateMillisRol:
        return ry.dateMillis;
    case MyNameRol:
        return ry.myName;
    case MyTotalCentsRol:
        return ry.myTotalCents;
    case BillCentsRol:
        return ry.billCents;
    case AfgehandelRol:
        return ry.afgehandel;
    case EkBetaalRol:
        return ry.ekBetaal;
    default:
        return {};
    }
}

} // namespace brenvala
