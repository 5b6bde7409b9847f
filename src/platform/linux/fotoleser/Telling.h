#pragma once

#include "platform/linux/fotoleser/Begroting.h"
#include "platform/linux/fotoleser/Herkenner.h"
#include "platform/linux/fotoleser/Voorbereiding.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace brenvala::linux_host::fotoleser {

// What a receipt picture holds, from its truth file: "items" (each with "name", "qty" and
// "cents"), "total_cents", optionally the printed "lines", and "amounts_have_decimals".
// Amounts are compared as numbers, whatever the currency.
struct Waarheid {
    QList<BillItem> items;
    qint64 totaal = 0;
    QStringList lyne; // as printed, one a line; empty when not known
    bool apart = false; // the receipt prints no decimals; scored on its own
};
Waarheid leesWaarheid(const QJsonObject &o);

// How well one reading matches the truth.
struct Punte {
    qsizetype uit = 0; // items read
    qsizetype bedrae = 0; // read amounts that are known ones (each used once)
    qsizetype pare = 0; // of those, with the name too (a few letters apart at most)
    qsizetype hoeveelheid = 0; // of the pairs, with the right quantity
    bool totaal = false; // the printed total read
    bool som = false; // the items read add up to the printed total
    bool presies = false; // the amounts read are the known ones, in order
};
Punte beoordeel(const ParsedReceipt &gelees, const Waarheid &waar);

// What the parser makes of the printed lines themselves, each handed over as one level
// box: what a perfect reading would give.
ParsedReceipt plafon(const QStringList &lyne);

// True when two item names are the same to a reader: case and blanks aside, a few letters
// apart at most.
bool naamGelyk(const QString &a, const QString &b);

struct BonTelling {
    QString naam;
    bool gelees = false; // the reading gave a parsed receipt
    bool apart = false;
    qsizetype verwag = 0; // item lines known
    Punte leser;
    std::optional<Punte> plafon; // where the printed lines are known
    qint64 ms = 0; // the reading thread's processor time, decode included
};

struct Som {
    qsizetype bonne = 0, verwag = 0, uit = 0, bedrae = 0, pare = 0, hoeveelheid = 0, totaal = 0, som = 0, presies = 0;
    void tel(const Punte &p, qsizetype verwag);
};

struct Telling {
    QList<BonTelling> bonne;
    Som leser; // over the receipts with decimals
    Som plafon; // the ceiling, over the receipts whose lines are known
    Som leserMetLyne; // the reader over those same receipts
    QList<qint64> tye; // every reading's processor time, ms
};

// One picture to score: a file, the bytes of one or a way to make them, with its truth.
struct Geval {
    QString naam;
    QString pad; // a picture file, or
    QByteArray data; // the picture itself, or
    std::function<QByteArray()> maak; // what makes it, on the thread that reads it
    Waarheid waarheid;
};

// Every picture of `gids` with a truth file NAME.json beside it (NAME.jpg, .png, …).
// Throws std::runtime_error for a folder without any.
QList<Geval> gevalleIn(const QString &gids);

// Makes a recogniser for one reading thread.
using MaakHerkenner = std::function<std::unique_ptr<Herkenner>()>;

// How the pictures are read for their scores.
struct Opstel {
    int drade = 1; // pictures read at a time, each thread with a recogniser of its own
    Stappe stappe;
    // The budget of each picture, ms of the reading thread's processor time; 0 for none,
    // so that the scores do not hang on how busy the machine is.
    qint64 begroting = Begroting::VERSTEK_MS;
};

// Reads and scores the pictures; the scores keep the pictures' order.
Telling tel(const QList<Geval> &gevalle, const MaakHerkenner &maak, const Opstel &opstel = {});
inline Telling telBonne(const QString &gids, const MaakHerkenner &maak, const Opstel &opstel = {})
{
    return tel(gevalleIn(gids), maak, opstel);
}

// The scores as tables for people: per picture, and in total with the ceiling's ratio.
QString verslag(const Telling &t);

} // namespace brenvala::linux_host::fotoleser
