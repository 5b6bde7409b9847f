// Draws the app's icon as PNG files for the icon theme:
//   brenvala-ikoon ICON.svg FOLDER SIZE... writes FOLDER/<SIZE>x<SIZE>/apps/brenvala.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin when built;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    // The program name counts too, so four means an icon, a folder and one size.
    if (argumente.size() < 4) {
        std::fputs("usage: brenvala-ikoon ICON.svg FOLDER SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer ikoon(argumente[1]);
    if (!ikoon.isValid()) {
        std::fprintf(stderr, "brenvala-ikoon: cannot read %s\n", qPrintable(argumente[1]));
        return 1;
    }
    // Sizes are handled in turn, so a bad one ends the run but leaves the files already written
    // before it.
    for (const QString &teks : argumente.mid(3)) {
        bool goed = false;
        const int n = teks.toInt(&goed);
        if (!goed || n < 1 || n > 4096) {
            std::fprintf(stderr, "brenvala-ikoon: not a size: %s\n", qPrintable(teks));
            return 2;
        }
        QImage prent(n, n, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels, which would show wherever the icon draws
        // nothing.
        prent.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is saved.
            QPainter verf(&prent);
            verf.setRenderHint(QPainter::Antialiasing);
            ikoon.render(&verf, QRectF(0, 0, n, n));
        }
        // Both %2 marks take the size: 48 gives FOLDER/48x48/apps.
        const QString gids = QStringLiteral("%1/%2x%2/apps").arg(argumente[2]).arg(n);
        if (!QDir().mkpath(gids) || !prent.save(gids + QStringLiteral("/brenvala.png"), "PNG")) {
            std::fprintf(stderr, "brenvala-ikoon: cannot write %s\n", qPrintable(gids));
            return 1;
        }
    }
    return 0;
}
