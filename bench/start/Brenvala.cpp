// The app's own start-up (as `brenvala` runs it, up to the shown window), ended after
// its first frame.
#include "EersteRaam.h"

#include "platform/linux/Gids.h"
#include "platform/linux/host/EenInstansie.h"
#include "platform/linux/host/Hardloop.h"
#include "platform/linux/voorwerk/Voorwerk.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

int main(int argc, char **argv)
{
    using namespace brenvala::linux_host;
    brenvala::bench::kiesPlatform();
    Voorwerk voorwerk;
    QGuiApplication app(argc, argv);
    noemApp();
    const QString gids = dataGids();
    if (gids.isEmpty())
        return 1;
    EenInstansie eenInstansie(gids);
    if (eenInstansie.neem() != EenInstansie::Uitslag::Eienaar) {
        std::fputs("another instance runs on this data folder\n", stderr);
        return 1;
    }
    LopendeApp lopend(gids, &voorwerk);
    if (!lopend.venster())
        return 1;
    brenvala::bench::eindigNaEersteRaam(lopend.venster());
    return app.exec();
}
