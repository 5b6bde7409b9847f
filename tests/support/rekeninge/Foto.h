#pragma once

#include "rekeninge/Rekening.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

namespace brenvala::test::rekeninge {

// The slip as the printer's head puts it on the paper: one pixel a dot, 8-bit grey,
// print black on white, the margins of the roll around it.
struct Papier {
    QImage dots;
    // Where the lines with amounts lie, from the first item to the last amount, in dots.
    QRectF bedrae;
};
Papier druk(const Rekening &rekening);

// How a phone photographs the slip lying on a table.
struct Opname {
    QSize foto = QSize(3000, 4000);
    double draai = 0; // degrees the paper lies turned in the frame
    double kantel = 0; // -1 … 1: the camera tilted forward or back (top narrower or wider)
    double sykantel = 0; // -1 … 1: tilted sideways
    double naby = 0; // 0: the whole slip with table around it; 1: its amounts fill the frame
    double lig = 0; // 0 … 1: light falling off across the frame
    double skadu = 0; // 0 … 1: darkness of a shadow over part of the frame
    double vaag = 0; // blur, sigma in frame pixels
    int geraas = 0; // sensor grain, sigma in grey levels
    int kwaliteit = 90; // JPEG quality
    double verbleik = 0; // 0 … 1: thermal print faded, lighter and patchy
    double kreukel = 0; // 0 … 1: crumpled paper
    int tafel = 0; // 0 wood, 1 slate, 2 white cloth
    quint32 saad = 1; // for the textures and the grain
};

// The photo as the camera stores it: a JPEG, without orientation tag.
QByteArray fotografeer(const Papier &papier, const Opname &opname);
// The same before it is compressed.
QImage fotoBeeld(const Papier &papier, const Opname &opname);

} // namespace brenvala::test::rekeninge
