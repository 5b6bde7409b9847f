/*
 * Shows the store's draft lines as they are, keyed by the line's own key, so an edited line keeps
 * its row and a reordered one moves. The constructor fills the rows once, then draftChanged passes
 * the new draft to stel.
 */
#include "stores/modelle/DraftModel.h"

#include "stores/SplitStore.h"

namespace brenvala {

DraftModel::DraftModel(SplitStore &store, QObject *parent) : SleutelLysModel(parent)
{
    stel(store.draft());
    connect(&store, &SplitStore::draftChanged, this, [this, &store] { stel(store.draft()); });
}

QHash<int, QByteArray> DraftModel::roleNames() const
{
    return {
        {KeyRol, "key"},     {NameRol, "name"},   {PriceTextRol, "priceText"}, {QtyRol, "qty"},
        {AlmalRol, "almal"}, {CentsRol, "cents"}, {DeelbaarRol, "deelbaar"},   {VerdeelbaarRol, "verdeelbaar"},
    };
}

QVariant DraftModel::waarde(const DraftItem &ry, int rol) const
{
    switch (rol) {
    case KeyRol:
        return ry.key;
    case NameRol:
        return ry.name;
    case PriceTextRol:
        return ry.priceText;
    case QtyRol:
        return ry.qty;
    case AlmalRol:
        return ry.almal;
    case CentsRol:
        return ry.cents();
    case DeelbaarRol:
        return ry.cents() >= 1;
    // When qty goes from 1 to 2 this turns true, and stel names both roles in dataChanged.
    case VerdeelbaarRol:
        return ry.qty >= 2;
    default:
        return {};
    }
}

} // namespace brenvala
