/*
 * Yields the application's version as text, fixed at compile time.
 */
#include "core/Bou.h"

namespace brenvala {

QString bouNaam()
{
    return QStringLiteral(BRENVALA_VERSION);
}

} // namespace brenvala
