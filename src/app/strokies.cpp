// Scores the receipt reader over a folder of pictures with known items (NAME.json beside
// NAME.jpg/.png): how many came out exactly and how many summed to the printed total.
#include "platform/linux/fotoleser/Telling.h"
#include "platform/linux/fotoleser/TesseractHerkenner.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 2) {
        std::fputs("usage: brenvala-strokies FOLDER\n", stderr);
        return 2;
    }
    try {
        brenvala::linux_host::TesseractHerkenner herkenner;
        const auto telling = brenvala::linux_host::fotoleser::telBonne(argumente[1], herkenner);
        std::fputs(qPrintable(brenvala::linux_host::fotoleser::verslag(telling)), stdout);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "brenvala-strokies: %s\n", e.what());
        return 1;
    }
    return 0;
}
