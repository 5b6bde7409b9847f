// Writes the generated set of bill photos into a folder, each NAME.jpg with its truth in
// NAME.json, for scripts/strokies.sh.
#include "rekeninge/Stel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace brenvala::test::rekeninge;

// Returns 0 when the whole set is written, 1 when the folder or a file fails and 2 for wrong
// arguments.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList argumente = app.arguments().mid(1);
    int drade = 1;
    if (argumente.size() >= 2 && argumente[0] == QLatin1String("--jobs")) {
        // Text that is no number reads as 0, which the clamp raises to one thread.
        drade = std::clamp(argumente[1].toInt(), 1, 64);
        argumente = argumente.mid(2);
    }
    if (argumente.isEmpty() || argumente.size() > 2) {
        std::fputs("usage: brenvala-rekeninge [--jobs N] FOLDER [COUNT]\n", stderr);
        return 2;
    }
    const int aantal = argumente.size() == 2 ? argumente[1].toInt() : STEL_GROOTTE;
    QDir gids(argumente[0]);
    // Making "." creates the folder itself with any missing parents, and succeeds if it is already
    // there.
    if (!gids.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "brenvala-rekeninge: cannot make %s\n", qPrintable(argumente[0]));
        return 1;
    }
    // Each bill printed and photographed on one of `drade` threads.
    std::atomic<int> volgende{0};
    std::atomic<bool> fout{false};
    const auto werk = [&] {
        // The atomic counter hands each number to one thread. The failure flag is tested first, so
        // after an error no thread takes another bill, though those under way are finished.
        for (int i; !fout && (i = volgende++) < aantal;) {
            const Geval g = geval(i);
            QFile foto(gids.filePath(g.naam + QStringLiteral(".jpg")));
            QFile waar(gids.filePath(g.naam + QStringLiteral(".json")));
            if (!foto.open(QIODevice::WriteOnly) || !waar.open(QIODevice::WriteOnly)
                || foto.write(fotografeer(druk(g.rekening), g.opname)) < 0
                || waar.write(QJsonDocument(waarheid(g)).toJson()) < 0)
                fout = true;
        }
    };
    std::vector<std::thread> poel;
    poel.reserve(size_t(drade));
    // Counting starts at 1 because the main thread works too: --jobs 4 starts three threads, and
    // one job starts none.
    for (int i = 1; i < drade; ++i)
        poel.emplace_back(werk);
    werk();
    // The threads use this function's locals by reference, so they must end before it returns, and
    // before the final verdict on `fout`.
    for (std::thread &d : poel)
        d.join();
    if (fout) {
        std::fprintf(stderr, "brenvala-rekeninge: cannot write in %s\n", qPrintable(argumente[0]));
        return 1;
    }
    return 0;
}
