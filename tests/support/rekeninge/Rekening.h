#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace brenvala::test::rekeninge {

// One priced line of a bill as a person reads it: what was had, how many, the line's
// amount in cents (negative for a discount).
struct Item {
    QString naam;
    int qty = 1;
    qint64 cents = 0;
};

// One printed line: the text in the printer's columns (blanks where it left them).
struct Reel {
    QString teks;
    bool groot = false; // double height and width
    bool vet = false; // emphasised
};

// The printer: its paper's printable width and its font's cell, in dots.
struct Drukker {
    int breedte = 576; // printable dots (80 mm paper; 384 for 58 mm)
    int selB = 12; // a character cell
    int selH = 24;
    bool kolNul = false; // the font's zero has a dot inside, as many tills' fonts do
    int kolomme() const { return breedte / selB; }
};

// A South-African restaurant bill in rand, as a till prints it.
struct Rekening {
    bool afrikaans = true;
    Drukker drukker;
    QList<Reel> reels;
    QList<Item> items;
    qint64 totaal = 0;
    // The printed lines from the first item to the last line with an amount: what a
    // photo of the bill must hold.
    int eersteItem = 0;
    int laasteBedrag = 0;
    QString soort; // the kinds of line it holds, for people
};

// The bill of one seed: the same seed gives the same bill.
Rekening maakRekening(quint32 saad);

} // namespace brenvala::test::rekeninge
