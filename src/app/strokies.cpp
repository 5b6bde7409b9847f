// Scores the receipt reader over folders of pictures with known items (NAME.json beside
// NAME.jpg/.png): per picture and in total the amounts, names, quantities and totals
// read, the time, and where the printed lines are known what the parser makes of them.
// `--sonder STEP,...` leaves steps of the reading out, to show what each is worth;
// `--jobs N` reads N pictures at a time, each on a thread with a recogniser of its own;
// `--begroting MS` gives each picture that much of one core (0: no limit; the app's 3 s
// when not given).
#include "platform/linux/fotoleser/Telling.h"
#include "platform/linux/fotoleser/TesseractHerkenner.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <memory>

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
        else if (stap == QLatin1String("syfers"))
            stappe.syfers = false;
        else if (stap == QLatin1String("herlees"))
            stappe.herlees = false;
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
    fotoleser::Opstel opstel;
    while (gidse.size() >= 2 && gidse[0].startsWith(QLatin1String("--"))) {
        bool goed = true;
        if (gidse[0] == QLatin1String("--sonder")) {
            if (!sonder(opstel.stappe, gidse[1])) {
                std::fputs("brenvala-strokies: steps are reguit, perspektief, vlak, wit, nulle, blok, kolom, regop, "
                           "syfers, herlees\n",
                           stderr);
                return 2;
            }
        } else if (gidse[0] == QLatin1String("--jobs")) {
            opstel.drade = gidse[1].toInt(&goed);
            goed = goed && opstel.drade >= 1 && opstel.drade <= 64;
        } else if (gidse[0] == QLatin1String("--begroting")) {
            opstel.begroting = gidse[1].toLongLong(&goed);
            goed = goed && opstel.begroting >= 0;
        } else {
            goed = false;
        }
        if (!goed)
            break;
        gidse = gidse.mid(2);
    }
    if (gidse.isEmpty() || gidse[0].startsWith(QLatin1String("--"))) {
        std::fputs("usage: brenvala-strokies [--sonder STEP,...] [--jobs N] [--begroting MS] FOLDER...\n", stderr);
        return 2;
    }
    try {
        const fotoleser::MaakHerkenner maak = [] { return std::make_unique<TesseractHerkenner>(); };
        for (qsizetype i = 0; i < gidse.size(); ++i) {
            const auto telling = fotoleser::telBonne(gidse[i], maak, opstel);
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
