// Writes the three suites and ends without any clean-up ("skryf <taal>"), or prints what
// they hold ("lees"); the data folder comes from XDG_DATA_HOME.
#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <unistd.h>

using brenvala::linux_host::LinuxVoorkeure;

// Ends with 2 for a missing or unknown command, and also for "skryf" without exactly one language.
// A write run ends with 1 if a suite could not be written.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brenvala"));
    if (argc < 2)
        return 2;
    LinuxVoorkeure algemeen(QStringLiteral("brenvala"));
    LinuxVoorkeure privaat(QStringLiteral("brenvala_privaat"));
    LinuxVoorkeure bank(QStringLiteral("brenvala_bank"));

    if (std::strcmp(argv[1], "skryf") == 0 && argc == 3) {
        // The && stops at the first suite that fails, so the later ones are then not written.
        const bool geskryf = algemeen.edit()
                                 .putString(QStringLiteral("taal"), QString::fromUtf8(argv[2]))
                                 .putInt(QStringLiteral("tipBp"), 1250)
                                 .putBoolean(QStringLiteral("toerGesien"), true)
                                 .apply()
            && privaat.edit().putLong(QStringLiteral("opdateringLaas"), 1'700'000'000'123).apply()
            && bank.edit().putString(QStringLiteral("profiel.rekening"), QStringLiteral("Ë 62000000000")).apply();
        // _exit does not flush the stdio buffers, so that has to happen by hand.
        std::fflush(stdout);
        // As if the process were killed: no destructor, no checkpoint.
        ::_exit(geskryf ? 0 : 1);
    }
    if (std::strcmp(argv[1], "lees") == 0) {
        // The call with several arguments fills all the places in one pass, so a stored value that
        // itself contains "%1" is not expanded again. The defaults make an empty data folder print
        // "-|-1|nee|-1|-|" followed by the path of the first suite's file.
        const QString uit =
            QStringLiteral("%1|%2|%3|%4|%5|%6\n")
                .arg(algemeen.getString(QStringLiteral("taal"), QStringLiteral("-")).value_or(QString()),
                     QString::number(algemeen.getInt(QStringLiteral("tipBp"), -1)),
                     algemeen.getBoolean(QStringLiteral("toerGesien"), false) ? QStringLiteral("ja")
                                                                              : QStringLiteral("nee"),
                     QString::number(privaat.getLong(QStringLiteral("opdateringLaas"), -1)),
                     bank.getString(QStringLiteral("profiel.rekening"), QStringLiteral("-")).value_or(QString()),
                     algemeen.leer());
        std::fputs(uit.toUtf8().constData(), stdout);
        return 0;
    }
    return 2;
}
