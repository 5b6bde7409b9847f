// Writes the generated set of bill photos into a folder, each NAME.jpg with its truth in
// NAME.json, for scripts/strokies.sh.
#include "rekeninge/Stel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdio>

using namespace brenvala::test::rekeninge;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() < 2 || argumente.size() > 3) {
        std::fputs("usage: brenvala-rekeninge FOLDER [COUNT]\n", stderr);
        return 2;
    }
    const int aantal = argumente.size() == 3 ? argumente[2].toInt() : STEL_GROOTTE;
    QDir gids(argumente[1]);
    if (!gids.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "brenvala-rekeninge: cannot make %s\n", qPrintable(argumente[1]));
        return 1;
    }
    for (int i = 0; i < aantal; ++i) {
        const Geval g = geval(i);
        QFile foto(gids.filePath(g.naam + QStringLiteral(".jpg")));
        QFile waar(gids.filePath(g.naam + QStringLiteral(".json")));
        if (!foto.open(QIODevice::WriteOnly) || !waar.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "brenvala-rekeninge: cannot write in %s\n", qPrintable(argumente[1]));
            return 1;
        }
        foto.write(fotografeer(druk(g.rekening), g.opname));
        waar.write(QJsonDocument(waarheid(g)).toJson());
    }
    return 0;
}
