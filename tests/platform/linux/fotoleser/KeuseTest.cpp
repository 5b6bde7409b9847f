// The reader's rules on text alone: where a blank goes between two words read, which line
// ends hold an amount misread, and how several readings of one picture become one.
#include "platform/linux/fotoleser/Keuse.h"
#include "platform/linux/fotoleser/Bedrae.h"
#include "platform/linux/fotoleser/Lees.h"

#include <gtest/gtest.h>

#include <utility>

using namespace brenvala;
using namespace brenvala::linux_host;
using namespace brenvala::linux_host::fotoleser;

namespace {

// Words of one line, each 20 pixels a character, `gaping` pixels apart.
QList<HerkendeWoord> woorde(const QStringList &tekste, int gaping)
{
    QList<HerkendeWoord> uit;
    int x = 10;
    for (const QString &t : tekste) {
        const int breedte = 20 * int(t.size());
        uit.append(HerkendeWoord{t, QRect(x, 100, breedte, 30), 90, 0});
        x += breedte + gaping;
    }
    return uit;
}

// A reading of printed lines, one every 40 pixels from the top, or at the height given.
struct Reel {
    QString teks;
    int y = -1;
    double seker = 90;
};
Lesing lesing(const QList<Reel> &lyne)
{
    Lesing uit;
    for (qsizetype i = 0; i < lyne.size(); ++i) {
        const int y = lyne[i].y >= 0 ? lyne[i].y : int(i) * 40;
        uit.append(Ry{OcrLine{lyne[i].teks, 0, y, 400, y + 30}, lyne[i].seker});
    }
    return uit;
}

std::string tekste(const Lesing &l)
{
    QStringList uit;
    for (const Ry &r : l)
        uit << r.kas.text;
    return uit.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

// "65. 20" is one amount split by the recogniser after its decimal sign; nothing else
// loses its blank.
TEST(WoordGapings, DesimaleTekenMetSpasie)
{
    struct Geval {
        const char *voor, *na;
        bool een;
    };
    const Geval gevalle[] = {
        {"65.", "20", true},     {"65,", "20", true}, {"1.234,", "50", true}, {"Tot.", "12.50", false},
        {"65.", "200", false},   {"65.", "2", false}, {"65.", "20SR", false}, {"65.", "2O", false},
        {"a.", "20", false},     {"65", "20", false}, {"65.", ".20", false},  {"R65.", "20", true},
        {"Burger", "20", false}, {"x2.", "20", true},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(std::string(g.voor) + " | " + g.na);
        EXPECT_EQ(eenBedrag(QString::fromUtf8(g.voor), QString::fromUtf8(g.na)), g.een);
    }
}

// The rule at work in a line read with wide gaps: the split amount is one again, and the
// parser reads it; other words keep their blanks.
TEST(WoordGapings, LyneVanDieGeleesdeWoorde)
{
    struct Geval {
        QStringList woorde;
        int gaping; // pixels; a character is 20
        const char *reel;
        qint64 sent; // what the parser reads on it, 0 for nothing
    };
    const QList<Geval> gevalle = {
        {{QStringLiteral("Burger"), QStringLiteral("65."), QStringLiteral("20")}, 30, "Burger 65.20", 6520},
        {{QStringLiteral("Burger"), QStringLiteral("65,"), QStringLiteral("20"), QStringLiteral("A")},
         30,
         "Burger 65,20 A",
         6520},
        {{QStringLiteral("Tot."), QStringLiteral("12.50")}, 30, "Tot. 12.50", 1250},
        {{QStringLiteral("Wyn"), QStringLiteral("65."), QStringLiteral("200")}, 30, "Wyn 65. 200", 0},
        // Narrow gaps were never a blank.
        {{QStringLiteral("Tot"), QStringLiteral("al")}, 4, "Total", 0},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.reel);
        const QList<OcrLine> lyne = lyneVan(woorde(g.woorde, g.gaping));
        ASSERT_EQ(lyne.size(), 1);
        EXPECT_EQ(lyne[0].text, QString::fromUtf8(g.reel));
        const ParsedReceipt r = ReceiptParser::parse(lyne);
        EXPECT_EQ(r.items.isEmpty() ? 0 : r.items[0].cents, g.sent);
    }
}

// Which line ends look like an amount misread, and so are read again.
TEST(AmperBedrag, LynEindes)
{
    struct Geval {
        const char *reel;
        bool amper;
    };
    const Geval gevalle[] = {
        {"Hazelnut Coco 1 7 50", true}, // the decimal sign lost
        {"Koffie 110 00", true}, // read as two numbers
        {"Tee 146.6", true}, // one decimal
        {"FG-A09019 1.50 i.50 SR", true}, // a letter for a digit, the tax mark after it
        {"Bulgur 0,99 x 2 1,58 4", true}, // the tax mark misread
        {"MAKANAN 2.30 2.30 $", true}, // the same
        {"Koffie 10 5,0", true}, // one decimal
        {"Koffie 1.234 50", true}, // the decimal sign lost after thousands
        {"Burger 85,00", false}, // an amount
        {"Burger 85,00 A", false}, // an amount and its tax mark
        {"Korting 50,00 -", false}, // an amount and its minus
        {"Time 12:32:00", false}, // a time
        {"Datum 19/03/2018", false}, // a date
        {"Tel 021 555 0199", false}, // a number
        {"SELF SERVICE: 1000", false}, // a number
        {"Tafel 12", false}, // a number
        {"Dankie!", false}, // words
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.reel);
        EXPECT_EQ(amperBedrag(QString::fromUtf8(g.reel).split(QLatin1Char(' '))), g.amper);
    }
}

// Several readings of one picture become one: the slip's own check (the items above a
// printed total add up to it), then more amounts, decide; the first reading stays where
// nothing tells them apart; a line never loses its amount to make a sum.
TEST(Keuse, LesingsWordEen)
{
    struct Geval {
        const char *naam;
        QList<Lesing> lesings;
        QStringList verwag;
    };
    const QList<Geval> gevalle = {
        {"the reading whose items add up to its total",
         {lesing({{"Koffie 12,00"}, {"Tee 8,00"}, {"Total 21,00"}}),
          lesing({{"Koffie 13,00"}, {"Tee 8,00"}, {"Total 21,00"}})},
         {QStringLiteral("Koffie 13,00"), QStringLiteral("Tee 8,00"), QStringLiteral("Total 21,00")}},
        {"equal support keeps the first, however sure the other",
         {lesing({{"Burger 86,00", -1, 60}, {"Total 99,00", -1, 60}}),
          lesing({{"Burger 88,00", -1, 99}, {"Total 99,00", -1, 99}})},
         {QStringLiteral("Burger 86,00"), QStringLiteral("Total 99,00")}},
        {"a line without an amount takes another reading's",
         {lesing({{"Koffie 10,00"}, {"Tee 7 00"}, {"Brood 5,00"}}),
          lesing({{"Koffie 1O,00"}, {"Tee 7,00"}, {"Brood 5,00"}})},
         {QStringLiteral("Koffie 10,00"), QStringLiteral("Tee 7,00"), QStringLiteral("Brood 5,00")}},
        {"of several, the surest",
         {lesing({{"Koffie 10,00"}, {"Tee 7 00"}, {"Brood 3,00"}}),
          lesing({{"Koffie 1O,00"}, {"Tee 1,00", -1, 40}, {"Brood 3,00"}}),
          lesing({{"Koffie 1O,00"}, {"Tee 7,00", -1, 95}, {"Brood 3,00"}})},
         {QStringLiteral("Koffie 10,00"), QStringLiteral("Tee 7,00"), QStringLiteral("Brood 3,00")}},
        {"one line read another way makes the sum",
         {lesing({{"Koffie 9,60"}, {"Tee 2,80"}, {"Total 11,60"}}),
          lesing({{"Koffie 8,80"}, {"Tee 2,30"}, {"Total 11,60"}})},
         {QStringLiteral("Koffie 8,80"), QStringLiteral("Tee 2,80"), QStringLiteral("Total 11,60")}},
        {"two lines, where one does not",
         {lesing({{"Koffie 9,60"}, {"Tee 2,30"}, {"Brood 1,00"}, {"Total 12,60"}}),
          lesing({{"Koffie 8,80"}, {"Tee 2,80"}, {"Brood 7,00"}, {"Total 12,60"}})},
         {QStringLiteral("Koffie 8,80"), QStringLiteral("Tee 2,80"), QStringLiteral("Brood 1,00"),
          QStringLiteral("Total 12,60")}},
        {"the total read another way",
         {lesing({{"Koffie 8,80"}, {"Tee 2,80"}, {"Total 11,50"}}),
          lesing({{"Koffie 8,60"}, {"Tee 2,80"}, {"Total 11,60"}})},
         {QStringLiteral("Koffie 8,80"), QStringLiteral("Tee 2,80"), QStringLiteral("Total 11,60")}},
        {"a subtotal the parser skips checks the items too",
         {lesing({{"Koffie 9,60"}, {"Tee 2,80"}, {"Subtotal 11,60"}, {"Service 1,16"}}),
          lesing({{"Koffie 8,80"}, {"Tee 2,30"}, {"Subtotal 11,60"}, {"Service 1,16"}})},
         {QStringLiteral("Koffie 8,80"), QStringLiteral("Tee 2,80"), QStringLiteral("Subtotal 11,60"),
          QStringLiteral("Service 1,16")}},
        {"a tax summary under the total is not counted",
         {lesing({{"Koffie 9,60"}, {"Tee 2,80"}, {"Total 11,60"}, {"SR 6% 10,94"}}),
          lesing({{"Koffie 8,80"}, {"Tee 2,80"}, {"Total 11,60"}, {"SR 6% 10,94"}})},
         {QStringLiteral("Koffie 8,80"), QStringLiteral("Tee 2,80"), QStringLiteral("Total 11,60"),
          QStringLiteral("SR 6% 10,94")}},
        {"no amount is dropped to make the sum",
         {lesing({{"Koffie 5,00"}, {"Tafel 3,00"}, {"Tee 2,00"}, {"Total 7,00"}}),
          lesing({{"Koffie 5,00"}, {"Tafel 3 00"}, {"Tee 2,50"}, {"Total 7,00"}})},
         {QStringLiteral("Koffie 5,00"), QStringLiteral("Tafel 3,00"), QStringLiteral("Tee 2,00"),
          QStringLiteral("Total 7,00")}},
        {"a line only another reading found joins in its place",
         {lesing({{"Koffie 5,00", 0}, {"Brood 2,00", 80}}),
          lesing({{"Koffie 5,0O", 0}, {"Tee 3,00", 40}, {"Brood 2,00", 80}})},
         {QStringLiteral("Koffie 5,00"), QStringLiteral("Tee 3,00"), QStringLiteral("Brood 2,00")}},
        {"one reading is itself",
         {lesing({{"Koffie 5,0O"}, {"Total 5,00"}})},
         {QStringLiteral("Koffie 5,0O"), QStringLiteral("Total 5,00")}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(tekste(kies(g.lesings)), g.verwag.join(QStringLiteral(" | ")).toStdString());
    }
}

// What a reading shows of itself.
TEST(Keuse, SteunVanEenLesing)
{
    struct Geval {
        const char *naam;
        Lesing lesing;
        bool somKlop, totaal;
        qsizetype bedrae;
    };
    const QList<Geval> gevalle = {
        {"items and their total", lesing({{"Koffie 8,80"}, {"Tee 2,80"}, {"Total 11,60"}}), true, true, 2},
        {"a total they do not make", lesing({{"Koffie 9,60"}, {"Tee 2,80"}, {"Total 11,60"}}), false, true, 2},
        {"no total", lesing({{"Koffie 8,80"}, {"Tee 2,80"}}), false, false, 2},
        {"a total above the items", lesing({{"Total 11,60"}, {"Koffie 8,80"}, {"Tee 2,80"}}), false, true, 2},
        {"nothing", lesing({{"Dankie!"}}), false, false, 0},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const Steun s = steun(g.lesing);
        EXPECT_EQ(s.somKlop, g.somKlop);
        EXPECT_EQ(s.totaal, g.totaal);
        EXPECT_EQ(s.bedrae, g.bedrae);
    }
}

namespace {

// Words on lines 40 pixels apart, 30 high: each line "text at y", its words 20 pixels a
// character and 20 apart, the lines numbered from 0.
QList<HerkendeWoord> reels(const QList<std::pair<const char *, int>> &lyne)
{
    QList<HerkendeWoord> uit;
    int reel = 0;
    for (const auto &[teks, y] : lyne) {
        int x = 10;
        for (const QString &w : QString::fromUtf8(teks).split(QLatin1Char(' '))) {
            uit.append(HerkendeWoord{w, QRect(x, y, 20 * int(w.size()), 30), 90, reel});
            x += 20 * int(w.size()) + 20;
        }
        ++reel;
    }
    return uit;
}

std::string tekste(const QList<OcrLine> &lyne)
{
    QStringList uit;
    for (const OcrLine &l : lyne)
        uit << l.text;
    return uit.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

// The amounts' rows read again: the heading and foot as first read, the band's lines in
// place of the first reading's, a line the band cut at its edge not doubled, and no line
// of the band run into one of the first reading that shares its number.
TEST(Band, HerleesDieBedraeSeRye)
{
    const QList<HerkendeWoord> eerste = reels(
        {{"KOFFIEHUIS", 0}, {"Koffie 25.0", 40}, {"Tee 1B,00", 80}, {"TOTAL 43.00", 120}, {"Dankie", 160}});
    // The band is the rows 40 … 150, read a little beyond; its line numbers start at 0, as
    // the heading's do.
    const QList<HerkendeWoord> band = reels(
        {{"Koffie 25.00", 41}, {"Tee 18,00", 79}, {"TOTAL 43.00", 121}, {"Dank", 150}});
    const QList<OcrLine> lyne = lyneVan(metBand(eerste, band, 40, 150));
    EXPECT_EQ(tekste(lyne), "KOFFIEHUIS | Koffie 25.00 | Tee 18,00 | TOTAL 43.00 | Dankie");
    const ParsedReceipt r = ReceiptParser::parse(lyne);
    ASSERT_EQ(r.items.size(), 2);
    EXPECT_EQ(r.items[0].cents + r.items[1].cents, 4300);
    EXPECT_EQ(r.totalCents, 4300);
}

// Which rows are read again: from a line above the first amount, or above a line that
// ends in digits on the print's right (a price misread into no amount), to a line below
// the last amount; the whole picture where no amount was found.
TEST(Band, RyeVanDieBedrae)
{
    const QList<Strook> ente{{QRect(600, 400, 200, 30), false}, {QRect(600, 600, 200, 30), true}};
    struct Geval {
        const char *naam;
        QList<HerkendeWoord> woorde;
        QList<Strook> ente;
        std::pair<int, int> band;
    };
    const QList<Geval> gevalle = {
        {"no amount found", reels({{"Dankie", 100}}), {}, {0, 1000}},
        {"a line above and below the amounts",
         reels({{"Tel 021 555 0101", 100}, {"Koffie 25.00", 400}}),
         ente,
         {370, 660}},
        // The price "14°31" ends the line at x 650 of 1000.
        {"a price misread above them",
         reels({{"Tel 021 555 0101", 100}, {"1 SR 9556173380636 1 14.31 14°31", 300}, {"Koffie 25.00", 400}}),
         ente,
         {270, 660}},
        {"at the picture's edges",
         reels({{"Koffie 25.00", 10}}),
         {{QRect(600, 10, 200, 30), false}, {QRect(600, 980, 200, 20), false}},
         {0, 1000}},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(bedragBand(g.woorde, g.ente, 1000, 1000, 30), g.band);
    }
}
