#pragma once

#include "platform/linux/fotoleser/Ontleding.h"
#include "platform/linux/fotoleser/Regtrek.h"

#include <QByteArray>
#include <QImage>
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

// The steps that make a photo readable; all of them in the app. Turned off one at a
// time they show what each is worth.
struct Stappe {
    bool reguit = true; // the print turned level
    bool perspektief = true; // a photo taken at an angle straightened
    bool vlak = true; // uneven light and shadow evened out
    bool wit = true; // what is lighter than the print made white
    bool nulle = true; // the marks inside a till font's zeros taken away
    bool blok = true; // read as one block of lines, the recogniser's layout where that reads less
    bool kolom = true; // the column of amounts read again where amounts are missing
    bool regop = true; // a doubtful reading tried again with the photo turned upright
    bool syfers = true; // the column of amounts read for digits alone where the sum is off
    bool herlees = true; // a reading that shows a loss read again without the steps that lose print
};

// A picture ready for recognition: 8-bit grey, levelled and straightened, cut to the
// print, its characters about 30 pixels high and the long side at most LANGSTE_SY.
struct Voorbereid {
    QImage grys; // cleaned for recognition
    QImage getrek; // the same before its grey was cleaned
    Homografie na; // the photo's pixels onto the picture's
    Ontleding druk; // the print as found in the photo
    double hoogte = 0; // of the characters in the picture; 0 when no print was found
};

// The photo levelled, straightened, cut and scaled (`grys` still empty). Throws LeesFout
// "Kon nie die foto oopmaak nie" for an empty picture.
Voorbereid trekReg(const QImage &beeld, const Stappe &stappe = {});

// The straightened picture's grey cleaned as the steps say: light evened out, stretched,
// light grey made white, the zeros' marks taken away.
QImage maakSkoon(const Voorbereid &v, const Stappe &stappe = {});

// Both.
Voorbereid voorberei(const QImage &beeld, const Stappe &stappe = {});

} // namespace brenvala::linux_host::fotoleser
