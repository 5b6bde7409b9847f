#pragma once

#include "platform/linux/fotoleser/Herkenner.h"

#include <QList>
#include <QString>

namespace brenvala::linux_host::fotoleser {

// How well the reader reads one receipt picture against its known items: each picture
// NAME.jpg/.png has a NAME.json beside it with "items" (each with "cents"), and
// "total_cents"; amounts are compared as numbers, whatever the currency.
struct BonTelling {
    QString naam;
    bool gelees = false;     // the reading gave a parsed receipt
    bool apart = false;      // the receipt prints no decimals; scored on its own
    qsizetype verwag = 0;    // item lines known
    qsizetype uit = 0;       // item lines read
    qsizetype getref = 0;    // read amounts that match a known one (each used once)
    bool presies = false;    // the amounts read are the known ones, in order
    bool somReg = false;     // the amounts read add up to the printed total
    qint64 ms = 0;           // time of the reading
};

struct Telling {
    QList<BonTelling> bonne;
    qsizetype presies = 0;
    qsizetype somReg = 0;
    qsizetype getref = 0;
    qsizetype verwag = 0;
    qsizetype gemeet = 0; // receipts counted above (those with decimals)
};

// Scores every picture of `gids` that has a truth file. Throws std::runtime_error for a
// folder without any.
Telling telBonne(const QString &gids, Herkenner &herkenner);

// The scores as a short table for people.
QString verslag(const Telling &t);

} // namespace brenvala::linux_host::fotoleser
