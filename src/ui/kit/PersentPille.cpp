/*
 * Hands the given basis points to the base model when built, then answers for each row with the
 * number itself or its text from Money, the value doubling as the row's key.
 */
#include "ui/kit/PersentPille.h"

#include "core/geld/Money.h"

namespace brenvala::ui::kit {

PersentPille::PersentPille(const QList<qint32> &bp, QObject *parent) : SleutelLysModel(parent)
{
    stel(bp);
}

QHash<int, QByteArray> PersentPille::roleNames() const
{
    return {{BpRol, "bp"}, {TeksRol, "teks"}};
}

QVariant PersentPille::waarde(const qint32 &bp, int rol) const
{
    switch (rol) {
    // Plain Qt views ask for DisplayRole, so they show the same text as `teks`.
    case Qt::DisplayRole:
    case TeksRol:
        return Money::formatPercent(bp);
    case BpRol:
        return bp;
    default:
        return {};
    }
}

} // namespace brenvala::ui::kit
