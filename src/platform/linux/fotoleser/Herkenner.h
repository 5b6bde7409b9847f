#pragma once

#include "core/split/ReceiptParser.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

namespace brenvala::linux_host {

// One recognised word, in the picture's pixels (y down).
struct HerkendeWoord {
    QString teks;
    QRect kas;
    float vertroue = 0; // the recogniser's confidence, 0 … 100
    int reel = 0; // the line it was read in, counted from 0 in reading order
};

// How the recogniser finds the lines of a picture.
enum class Bladuitleg {
    Blok, // the picture is one block of lines, one under the other
    Outomaties, // columns, blocks and pictures found by the recogniser itself
};

// Which characters the recogniser may read.
enum class Tekenstel {
    Alles, // whatever its models know
    Bedrae, // digits, decimal signs, a minus and the currency letters R and M only
};

// How one picture is read.
struct Herkenning {
    Bladuitleg uitleg = Bladuitleg::Blok;
    Tekenstel stel = Tekenstel::Alles;
    // Asked as the lines are read; true ends the reading there, with the words read so
    // far. None: read to the end.
    std::function<bool()> stop;
};

// Text recognition of an upright 8-bit grey picture: the words it holds, line by line.
// Throws LeesFout on failure. One instance is used by one thread at a time.
class Herkenner
{
public:
    Herkenner() = default;
    Herkenner(const Herkenner &) = delete;
    Herkenner &operator=(const Herkenner &) = delete;
    virtual ~Herkenner() = default;

    virtual QList<HerkendeWoord> herken(const QImage &grys, const Herkenning &hoe) = 0;
};

} // namespace brenvala::linux_host
