#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace brenvala::linux_host::fotoleser {

// The most a decoded picture may take, in MiB: a 12-megapixel photo needs 48.
inline constexpr int TOEKENNING_MIB = 256;
// The long side of the picture handed to recognition, at most.
inline constexpr int LANGSTE_SY = 4000;

// The largest picture file read, in bytes.
inline constexpr qint64 GROOTSTE_LEER = qint64(100) << 20;

// Reads a picture file upright (its EXIF orientation applied). Throws LeesFout
// "Kon nie die foto oopmaak nie" for anything that is not a whole, decodable picture.
QImage leesLeer(const QString &pad);
// The same for a picture in memory.
QImage leesData(const QByteArray &data);

// The median height in pixels of the character shapes of a picture (0 when it shows
// too few to tell) and the rectangle that holds them.
struct TeksMeting {
    double hoogte = 0;
    QRect gebied;
};
TeksMeting meetTeks(const QImage &grys);

// A picture ready for recognition: 8-bit grey (transparency over white), scaled so that
// ordinary print is about 30 pixels high and the long side at most LANGSTE_SY.
struct Voorbereid {
    QImage grys;
    // A point (x, y) of `grys` is (oorsprong + (x, y) / skaal) in the upright picture.
    double skaal = 1.0;
    QPoint oorsprong;
};
// Throws LeesFout "Kon nie die foto oopmaak nie" for an empty picture.
Voorbereid voorberei(const QImage &beeld);

} // namespace brenvala::linux_host::fotoleser
