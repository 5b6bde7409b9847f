// Scores the receipt reader over folders of pictures with known items (NAME.json beside
// NAME.jpg/.png): per picture and in total the amounts, names, quantities and totals
// read, the time, and where the printed lines are known what the parser makes of them.
#include "platform/linux/fotoleser/Telling.h"
#include "platform/linux/fotoleser/TesseractHerkenner.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

using namespace brenvala::linux_host;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList gidse = app.arguments().mid(1);
    if (gidse.isEmpty()) {
        std::fputs("usage: brenvala-strokies FOLDER...\n", stderr);
        return 2;
    }
    try {
        TesseractHerkenner herkenner;
        for (qsizetype i = 0; i < gidse.size(); ++i) {
            const auto telling = fotoleser::telBonne(gidse[i], herkenner);
            std::printf("%s== %s\n%s", i > 0 ? "\n" : "", qPrintable(gidse[i]), qPrintable(fotoleser::verslag(telling)));
            std::fflush(stdout);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "brenvala-strokies: %s\n", e.what());
        return 1;
    }
    return 0;
}
