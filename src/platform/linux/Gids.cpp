#include "platform/linux/Gids.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace brenvala::linux_host {

bool maakPrivaatGids(const QString &gids)
{
    if (gids.isEmpty() || !QDir().mkpath(gids))
        return false;
    return QFile::setPermissions(gids, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString dataGids()
{
    QString gids = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (gids.isEmpty()) {
        // No application name set: fall back to the XDG data home by hand.
        gids = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/brenvala");
    }
    return maakPrivaatGids(gids) ? gids : QString();
}

} // namespace brenvala::linux_host
