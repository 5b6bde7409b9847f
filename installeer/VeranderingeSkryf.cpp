// brenvala-veranderinge FILE PACKAGE MAINTAINER SECONDS: writes the package's changelog
// for this build's version to FILE, dated SECONDS since 1970 (UTC).
#include "installeer/Veranderinge.h"

#include "core/Bou.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimeZone>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    bool getal = false;
    // Five counts the program name. Any other count leaves getal false, so it ends at the usage
    // text just as an unreadable number does.
    const qint64 sekondes = a.size() == 5 ? a[4].toLongLong(&getal) : 0;
    if (!getal) {
        std::fputs("usage: brenvala-veranderinge FILE PACKAGE MAINTAINER SECONDS\n", stderr);
        return 2;
    }
    // The version comes from the build, while the date comes from the caller, not the clock: 0
    // stands for 1 January 1970.
    const brenvala::pakket::VeranderingeKop kop{a[2], brenvala::bouNaam(), a[3],
                                                QDateTime::fromSecsSinceEpoch(sekondes, QTimeZone::utc())};
    QFile leer(a[1]);
    // An existing file is emptied on opening, and the changelog is built only once that has
    // succeeded.
    if (!leer.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || leer.write(brenvala::pakket::debianVeranderinge(brenvala::ui::oor::vrystellings(), kop).toUtf8()) < 0) {
        std::fprintf(stderr, "brenvala-veranderinge: cannot write %s\n", qPrintable(a[1]));
        return 1;
    }
    return 0;
}
