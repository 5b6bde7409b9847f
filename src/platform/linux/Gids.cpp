/*
 * Settles where the app's data lives and keeps it to its owner: dataGidsPad only names the folder,
 * and dataGids hands that name out once maakPrivaatGids has made it.
 */
#include "platform/linux/Gids.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace brenvala::linux_host {

bool maakPrivaatGids(const QString &gids)
{
    if (gids.isEmpty() || !QDir().mkpath(gids))
        return false;
    // Runs on a folder that already existed too; parents made by mkpath are not narrowed.
    return QFile::setPermissions(gids, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString dataGidsPad()
{
    const QString gids = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // No application name set: the XDG data home by hand.
    return gids.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/brenvala")
        : gids;
}

QString dataGids()
{
    const QString gids = dataGidsPad();
    return maakPrivaatGids(gids) ? gids : QString();
}

} // namespace brenvala::linux_host
