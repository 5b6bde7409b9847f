// Counts what the app's first frame is made of: the items in the window when its first
// frame is swapped (those shown, and all), by type, for weighing the home screen. With a
// file name it also saves the window then, and once more grown to HOOGTE (default 1800)
// pixels with the receipt built, as "<name>-vol.png", for comparing pictures.
#include "platform/linux/Gids.h"
#include "platform/linux/host/EenInstansie.h"
#include "platform/linux/host/Hardloop.h"

#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

namespace {

void tel(const QQuickItem *item, bool sigbaar, QMap<QString, int> &soorte, int &alle, int &getoon)
{
    sigbaar = sigbaar && item->isVisible() && item->opacity() > 0;
    ++alle;
    if (sigbaar) {
        ++getoon;
        QString naam = QString::fromLatin1(item->metaObject()->className());
        naam = naam.section(u"_QML"_qs, 0, 0).section(u"_QMLTYPE"_qs, 0, 0);
        ++soorte[naam];
    }
    for (const QQuickItem *kind : item->childItems())
        tel(kind, sigbaar, soorte, alle, getoon);
}

} // namespace

int main(int argc, char **argv)
{
    using namespace brenvala::linux_host;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    noemApp();
    const QString gids = dataGids();
    EenInstansie eenInstansie(gids);
    if (gids.isEmpty() || eenInstansie.neem() != EenInstansie::Uitslag::Eienaar)
        return 1;
    LopendeApp lopend(gids);
    QQuickWindow *venster = lopend.venster();
    if (!venster)
        return 1;
    const QString prent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int hoogte = argc > 2 ? std::atoi(argv[2]) : 1800;
    QObject::connect(
        venster, &QQuickWindow::frameSwapped, &app,
        [venster, prent, hoogte] {
            static int raam = 0;
            if (++raam > 1)
                return;
            QMap<QString, int> soorte;
            int alle = 0, getoon = 0;
            tel(venster->contentItem(), true, soorte, alle, getoon);
            std::printf("items %d, shown %d\n", alle, getoon);
            for (auto i = soorte.cbegin(); i != soorte.cend(); ++i)
                std::printf("%5d %s\n", i.value(), qPrintable(i.key()));
            if (prent.isEmpty()) {
                QCoreApplication::exit(0);
                return;
            }
            if (!venster->grabWindow().save(prent))
                std::fprintf(stderr, "could not save %s\n", qPrintable(prent));
            // The receipt is built after the first frame; then the window is grown.
            QTimer::singleShot(300, venster, [venster, prent, hoogte] {
                venster->resize(venster->width(), hoogte);
                QTimer::singleShot(300, venster, [venster, prent] {
                    const QString vol = QString(prent).replace(u".png"_qs, u"-vol.png"_qs);
                    if (!venster->grabWindow().save(vol))
                        std::fprintf(stderr, "could not save %s\n", qPrintable(vol));
                    QCoreApplication::exit(0);
                });
            });
        },
        Qt::QueuedConnection);
    return app.exec();
}
