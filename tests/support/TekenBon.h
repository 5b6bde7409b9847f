#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace brenvala::test {

// A till receipt drawn like a printed one: a monospace font, names on the left and
// prices on the right in the local format ("150,00").
struct GetekendeBon {
    QString kop;
    QList<QPair<QString, QString>> reels; // name, price as printed
    QString totaal; // the printed total, as printed
};

// How the picture looks, as photographed.
struct Opname {
    int breedte = 900; // width of the paper in pixels
    int letter = 30; // pixel size of the print
    double draai = 0; // degrees
    int vaag = 0; // blur radius in pixels
    int geraas = 0; // amplitude of grain, 0 to 255
    int ink = 20; // grey of the print
    int papier = 250; // grey of the paper
    QSize foto = QSize(); // when set: the paper lies on a table in a photo this size
    int kwaliteit = -1; // JPEG quality when saved, -1 for the default
};

QImage tekenBon(const GetekendeBon &bon, const Opname &opname);

// A restaurant bill of eight lines with a printed total of "R 1 076,50".
GetekendeBon restaurantBon();

} // namespace brenvala::test
