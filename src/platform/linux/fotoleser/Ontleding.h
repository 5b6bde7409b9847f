#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace brenvala::linux_host::fotoleser {

// One line of print: the centre line through its characters, from the first to the
// last, and their usual height.
struct DrukReel {
    QPointF begin, einde;
    double hoogte = 0;
    int vorms = 0;
};

// A margin of the print: a straight line along the starts (left) or ends (right) of
// the lines that keep to it.
struct Kantlyn {
    QPointF bo, onder;
    int lyne = 0;
};

// Where and how the print lies in a photo, in the photo's pixels.
struct Ontleding {
    double hoogte = 0; // median height of the characters; 0 when no print was found
    double hoek = 0; // the lines run at this angle, degrees, clockwise
    QList<DrukReel> lyne;
    std::optional<Kantlyn> links, regs;
    // Degrees clockwise the photo may need to read upright, the likeliest first, should it
    // not read as it lies.
    QList<int> regop;
    QRectF gebied; // what the lines' characters cover
    QList<QPointF> tekens; // the centres of the lines' characters
};

// Finds the print's characters, its lines and margins. Looks at a copy of at most
// 1600 pixels along the long side.
Ontleding ontleed(const QImage &grys);

} // namespace brenvala::linux_host::fotoleser
