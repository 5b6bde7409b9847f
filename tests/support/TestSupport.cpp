/*
 * Reads the shared folder's path from BRENVALA_SHARED and returns it in absolute form.
 */
#include "TestSupport.h"

namespace brenvala::test {

QString gedeeldeGids()
{
    const QString gids = qEnvironmentVariable("BRENVALA_SHARED");
    return !gids.isEmpty() && QDir(gids).exists() ? QDir(gids).absolutePath() : QString();
}

} // namespace brenvala::test
