// Scores the receipt reader over folders of pictures with known items (NAME.json beside
// NAME.jpg/.png): per picture and in total the amounts, names, quantities and totals
// read, the time, and where the printed lines are known what the parser makes of them.
// `--sonder STEP,...` leaves steps of the reading out, to show what each is worth.
#include "platform/linux/fotoleser/Telling.h"
#include "platform/linux/fotoleser/TesseractHerkenner.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

using namespace brenvala::linux_host;

namespace {

bool sonder(fotoleser::Stappe &stappe, const QString &lys)
{
    for (const QString &stap : lys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (stap == QLatin1String("reguit"))
            stappe.reguit = false;
        else if (stap == QLatin1String("perspektief"))
            stappe.perspektief = false;
        else if (stap == QLatin1String("vlak"))
            stappe.vlak = false;
        else if (stap == QLatin1String("wit"))
            stappe.wit = false;
        else if (stap == QLatin1String("nulle"))
            stappe.nulle = false;
        else if (stap == QLatin1String("blok"))
            stappe.blok = false;
        else if (stap == QLatin1String("kolom"))
            stappe.kolom = false;
        else if (stap == QLatin1String("regop"))
            stappe.regop = false;
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList gidse = app.arguments().mid(1);
    fotoleser::Stappe stappe;
    if (gidse.size() >= 2 && gidse[0] == QLatin1String("--sonder")) {
        if (!sonder(stappe, gidse[1])) {
            std::fputs("brenvala-strokies: steps are reguit, perspektief, vlak, wit, nulle, blok, kolom, regop\n",
                       stderr);
            return 2;
        }
        gidse = gidse.mid(2);
    }
    if (gidse.isEmpty()) {
        std::fputs("usage: brenvala-strokies [--sonder STEP,...] FOLDER...\n", stderr);
        return 2;
    }
    try {
        TesseractHerkenner herkenner;
        for (qsizetype i = 0; i < gidse.size(); ++i) {
            const auto telling = fotoleser::telBonne(gidse[i], herkenner, stappe);
            std::printf("%s== %s\n%s", i > 0 ? "\n" : "", qPrintable(gidse[i]),
                        qPrintable(fotoleser::verslag(telling)));
            std::fflush(stdout);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "brenvala-strokies: %s\n", e.what());
        return 1;
    }
    return 0;
}
