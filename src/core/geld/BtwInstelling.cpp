/*
 * Gives the VAT setting a readable text and a hash.
 */
#include "core/geld/BtwInstelling.h"

#include <QHashFunctions>

namespace brenvala {

QString BtwInstelling::toString() const
{
    return QStringLiteral("BtwInstelling(bp=%1, ingesluit=%2)")
        .arg(bp)
        .arg(ingesluit ? QStringLiteral("true") : QStringLiteral("false"));
}

size_t qHash(const BtwInstelling &v, size_t seed)
{
    // Hashes both fields that equality compares, so equal settings hash alike.
    return qHashMulti(seed, v.bp, v.ingesluit);
}

} // namespace brenvala
