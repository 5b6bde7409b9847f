/*
 * Parses the cents from the typed text on each call and hashes the same fields that equality
 * compares.
 */
#include "stores/DraftItem.h"

#include "core/geld/Money.h"

#include <QHashFunctions>

namespace brenvala {

qint64 DraftItem::cents() const
{
    return Money::parseToCents(priceText);
}

size_t qHash(const DraftItem &d, size_t seed)
{
    return qHashMulti(seed, d.key, d.name, d.priceText, d.qty, d.almal);
}

} // namespace brenvala
