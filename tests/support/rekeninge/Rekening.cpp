/*
 * Makes up a South African restaurant bill from a seed and keeps the printed lines together with
 * the items and total they stand for. maakRekening first picks printer, language and number
 * format, then writes lines through Bladsy, which cuts and pads them to the printer's columns,
 * while it collects the items, the total and the indices that bound the amounts. The choices come
 * from a single generator in Kans, so adding, removing or moving a draw changes what follows it
 * for the same seed. Amounts are whole cents until bedrag turns them into text.
 */
#include "rekeninge/Rekening.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace brenvala::test::rekeninge {

namespace {

// The Afrikaans name comes first, as in the arguments of t(). The price is rand * 100 + sent, so
// 34 and 50 make 3450 cents.
struct Gereg {
    const char *af;
    const char *en;
    int rand; // the price in rand
    int sent = 0;
};

// What South-African restaurants serve, with prices of about now.
const Gereg spyskaart[] = {
    {"Castle Lager", "Castle Lager", 35},
    {"Black Label", "Black Label", 32},
    {"Windhoek Draught", "Windhoek Draught", 42},
    {"Castle Lite", "Castle Lite", 36},
    {"Savanna Dry", "Savanna Dry", 45},
    {"Hunters Gold", "Hunters Gold", 42},
    {"Klipdrift & Coke", "Klipdrift & Coke", 48},
    {"Coke Zero", "Coke Zero", 25},
    {"Appletiser", "Appletiser", 32},
    {"Stoney", "Stoney Ginger Beer", 24},
    {"Rooibos tee", "Rooibos tea", 28},
    {"Flat white", "Flat white", 32},
    {"Cappuccino", "Cappuccino", 34, 50},
    {"Dom Pedro", "Dom Pedro", 65},
    {"Pinotage glas", "Pinotage glass", 75},
    {"Chenin Blanc glas", "Chenin Blanc glass", 65},
    {"Bottel water", "Still water 500ml", 22},
    {"Bruiswater", "Sparkling water", 25},
    {"Melkskommel", "Milkshake", 55},
    {"Boerewors rol", "Boerewors roll", 85},
    {"Bobotie", "Bobotie", 145},
    {"Bunny chow", "Bunny chow", 115},
    {"Sosaties", "Sosaties", 135},
    {"Skaaptjops", "Lamb chops", 189, 50},
    {"Kingklip", "Kingklip", 215},
    {"Stokvis en skyfies", "Hake & chips", 139, 90},
    {"Burger & Chips", "Burger & Chips", 119, 90},
    {"Kaasburger", "Cheese burger", 129, 90},
    {"Peri-peri hoender", "Peri-peri chicken", 159},
    {"Kruisskyf 300g", "Rump 300g", 219},
    {"Lendeskyf 250g", "Sirloin 250g", 199},
    {"Varkribbetjies", "Pork ribs 500g", 249},
    {"Calamari", "Calamari", 129},
    {"Griekse slaai", "Greek salad", 89},
    {"Groenslaai", "Garden salad", 62},
    {"Chakalaka", "Chakalaka", 35},
    {"Pap en wors", "Pap & wors", 95},
    {"Potjiekos", "Potjiekos", 169},
    {"Biltongbord", "Biltong board", 145},
    {"Margherita pizza", "Margherita pizza", 109},
    {"Seekosbord", "Seafood platter", 387},
    {"Malvapoeding", "Malva pudding", 65},
    {"Melktert", "Milk tart", 55},
    {"Koeksisters", "Koeksisters", 45},
    {"Kaaskoek", "Cheesecake", 69},
    {"Kinderete", "Kids meal", 65},
    {"Vetkoek met mince", "Vetkoek & mince", 78},
    {"Snoek op die kole", "Braaied snoek", 155},
};

const Gereg ekstras[] = {
    {"Ekstra kaas", "Extra cheese", 15},
    {"Skyfies", "Chips", 25},
    {"Pepersous", "Pepper sauce", 22},
    {"Spek", "Bacon", 25},
    {"Avokado", "Avo", 20},
    {"Roomys", "Ice cream", 18},
    {"Sampioensous", "Mushroom sauce", 24},
};

const char *const mods[][2] = {
    {"Geen uie", "No onion"},
    {"Medium rare", "Medium rare"},
    {"Sonder ys", "No ice"},
    {"Goed gaar", "Well done"},
};

const char *const name[] = {
    "DIE OU MEULE BISTRO", "KWAAI KOS KOMBUIS", "THE HUNGRY HIPPO", "MZANSI GRILL HOUSE",    "KAROO KAFEE",
    "TAFELBERG TAVERNA",   "BO-KAAP KITCHEN",   "SEEPUNT VISHUIS",  "JOZI SPUR STEAK RANCH", "WATERFRONT DELI",
};
const char *const strate[] = {
    "Kerkstraat 12, Stellenbosch", "45 Long Street, Cape Town", "Voortrekkerweg 88, Bloemfontein",
    "12 Florida Road, Durban",     "Main Road 3, Knysna",       "7 Vilakazi Street, Soweto",
};
const char *const kelners[] = {"Thandi", "Pieter", "Sipho", "Annelie", "Lerato", "Johan", "Zanele", "Marius"};

// The chance in a bill goes through here. tot gives 0 … n - 1 and ja is true with probability p;
// een takes its bound from the array's own length, so a longer table needs no other change to stay
// in range.
class Kans
{
public:
    explicit Kans(quint32 saad) : m_gen(saad) {}
    int tot(int n) { return int(m_gen.bounded(n)); }
    bool ja(double p) { return m_gen.generateDouble() < p; }
    template <typename T, size_t N>
    const T &een(const T (&lys)[N])
    {
        return lys[size_t(tot(int(N)))];
    }

private:
    QRandomGenerator m_gen;
};

// How this till writes amounts.
struct Formaat {
    QChar desimaal = QLatin1Char(',');
    QString duisend; // "", " ", "," or "."
    bool minAgter = false; // a discount as "20,00-"
};

// Turns cents into text: -123456 with a comma and a space gives "-1 234,56", or "1 234,56-" when
// minAgter is set.
QString bedrag(qint64 cents, const Formaat &f)
{
    const bool neg = cents < 0;
    const qint64 a = neg ? -cents : cents;
    QString heel = QString::number(a / 100);
    // Goes from right to left, so an insertion never shifts the positions still to come: 1234567
    // is split at 4 and then at 1.
    for (int i = int(heel.size()) - 3; i > 0 && !f.duisend.isEmpty(); i -= 3)
        heel.insert(i, f.duisend);
    QString s = heel + f.desimaal + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    if (neg)
        s = f.minAgter ? s + QLatin1Char('-') : QLatin1Char('-') + s;
    return s;
}

// Appends lines to the bill's reels, none of which it changes later. m_kol is taken once in the
// constructor, so the printer has to be set before. Large characters take two cells, hence half
// the columns.
class Bladsy
{
public:
    explicit Bladsy(Rekening &r) : m_r(r), m_kol(r.drukker.kolomme()) {}
    int kolomme(bool groot = false) const { return groot ? m_kol / 2 : m_kol; }
    void links(const QString &s, bool groot = false, bool vet = false)
    {
        m_r.reels.append(Reel{s.left(kolomme(groot)), groot, vet});
    }
    void sentreer(const QString &s, bool groot = false, bool vet = false)
    {
        const int k = kolomme(groot);
        const QString t = s.left(k);
        // Padded on the left only, and an odd remainder is rounded down: five characters in 48
        // columns get 21 spaces.
        m_r.reels.append(Reel{QString((k - int(t.size())) / 2, QLatin1Char(' ')) + t, groot, vet});
    }
    // `a` on the left, `b` against the right edge; returns the part of `a` printed.
    QString regs(const QString &a, const QString &b, bool groot = false, bool vet = false)
    {
        const int k = kolomme(groot);
        // One column is kept free between the two, and the right side is never cut: with 32
        // columns and "150,00" at most 25 characters of `a` remain.
        QString l = a.left(std::max(0, k - int(b.size()) - 1));
        m_r.reels.append(Reel{l + QString(k - int(l.size()) - int(b.size()), QLatin1Char(' ')) + b, groot, vet});
        return l;
    }
    void streep(QChar c = QLatin1Char('-')) { links(QString(m_kol, c)); }
    void leeg() { m_r.reels.append(Reel{}); }
    int aantal() const { return int(m_r.reels.size()); }

private:
    Rekening &m_r;
    int m_kol;
};

} // namespace

Rekening maakRekening(quint32 saad)
{
    // The odd factor spreads neighbouring seeds over 32 bits, and wraps without two seeds meeting.
    Kans k(saad * 2654435761u + 17);
    Rekening r;
    r.afrikaans = k.ja(0.5);
    const bool af = r.afrikaans;
    const auto t = [af](const char *a, const char *e) { return QString::fromUtf8(af ? a : e); };

    // 80 mm paper with the 12 × 24 font, 58 mm with it, or either with the small 9 × 17 one.
    switch (k.tot(5)) {
    case 0:
    case 1:
        r.drukker = {576, 12, 24};
        break;
    case 2:
        r.drukker = {384, 12, 24};
        break;
    case 3:
        r.drukker = {384, 9, 17};
        break;
    default:
        r.drukker = {576, 9, 17};
        break;
    }
    r.drukker.kolNul = k.ja(0.5);
    Bladsy b(r);
    const int kol = b.kolomme();

    Formaat f;
    const bool punt = k.ja(af ? 0.2 : 0.5);
    f.desimaal = punt ? QLatin1Char('.') : QLatin1Char(',');
    // The thousands mark is never the same as the decimal mark: with a point it is a comma, and
    // the other way round. The last case leaves it empty, so 1234,56 stays unbroken.
    switch (k.tot(3)) {
    case 0:
        f.duisend = QStringLiteral(" ");
        break;
    case 1:
        f.duisend = punt ? QStringLiteral(",") : QStringLiteral(".");
        break;
    default:
        break;
    }
    f.minAgter = k.ja(0.3);
    const bool randItems = k.ja(0.2);
    const bool randTotaal = k.ja(0.6);
    QStringList soort;
    soort << QStringLiteral("%1 columns").arg(kol)
          << (r.drukker.kolNul ? QStringLiteral("dotted zero") : QStringLiteral("plain zero"))
          << (af ? QStringLiteral("af") : QStringLiteral("en"))
          << (punt ? QStringLiteral("point") : QStringLiteral("comma"));

    // Head.
    b.sentreer(QString::fromUtf8(k.een(name)), k.ja(0.5), true);
    b.sentreer(QString::fromUtf8(k.een(strate)));
    b.sentreer(QStringLiteral("Tel: 0%1 %2 %3").arg(21 + k.tot(40)).arg(100 + k.tot(900)).arg(1000 + k.tot(9000)));
    b.sentreer(t("BTW Nr: ", "VAT No: ") + QString::number(4000000000LL + k.tot(999999999)));
    b.leeg();
    b.regs(t("Tafel: ", "Table: ") + QString::number(1 + k.tot(40)),
           t("Kelner: ", "Waiter: ") + QString::fromUtf8(k.een(kelners)));
    // Days stop at 28, so the date exists in every month.
    b.regs(QStringLiteral("2024/%1/%2")
               .arg(1 + k.tot(12), 2, 10, QLatin1Char('0'))
               .arg(1 + k.tot(28), 2, 10, QLatin1Char('0')),
           QStringLiteral("%1:%2").arg(12 + k.tot(10)).arg(k.tot(60), 2, 10, QLatin1Char('0')));
    b.links(t("Rekening #", "Bill #") + QString::number(1000 + k.tot(9000)));
    b.streep();

    // Items, in one of the ways tills print them.
    enum class Styl { Voor, VoorX, Agter, Kolomme, Eenheid };
    // The draw is cast to the enum, so its range and stylNaam have to follow Styl in number and
    // order.
    const Styl styl = Styl(k.tot(5));
    const char *stylNaam[] = {"qty first", "qty x", "x qty after", "unit-price columns", "@ unit price"};
    soort << QString::fromLatin1(stylNaam[int(styl)]);
    const auto prys = [&](qint64 c) { return (randItems ? QStringLiteral("R ") : QString()) + bedrag(c, f); };
    const int n = 3 + k.tot(12);
    qint64 som = 0;
    r.eersteItem = b.aantal();
    QList<int> gebruik;
    for (int i = 0; i < n; ++i) {
        // Dishes are redrawn until new, so no dish appears twice. This ends because n is at most
        // 14, below the length of the menu.
        int g = 0;
        do
            g = k.tot(int(std::size(spyskaart)));
        while (gebruik.contains(g));
        gebruik << g;
        const Gereg &gereg = spyskaart[size_t(g)];
        const QString naam = t(gereg.af, gereg.en);
        const int q = k.ja(0.55) ? 1 : 2 + k.tot(k.ja(0.8) ? 3 : 11);
        const qint64 eenheid = qint64(gereg.rand) * 100 + gereg.sent;
        const qint64 reel = eenheid * q;
        // The name as printed: cut where the line has no more room.
        const QString p = prys(reel);
        const QString e = bedrag(eenheid, f);
        const QString qs = QString::number(q);
        // Room left for the name once the amount, one space and `ander` characters are taken, but
        // never under 4. For "3 x " before the name, "103,50" and 32 columns that is 32 - 6 - 1 -
        // 4 = 21, exactly what regs would leave, so gedruk matches the paper.
        const auto pas = [&](int ander) { return naam.left(std::max(4, kol - int(p.size()) - 1 - ander)); };
        QString gedruk;
        switch (styl) {
        case Styl::Voor:
            gedruk = pas(int(qs.size()) + 1);
            b.regs(qs + QLatin1Char(' ') + gedruk, p);
            break;
        case Styl::VoorX:
            gedruk = pas(int(qs.size()) + 3);
            b.regs(qs + QStringLiteral(" x ") + gedruk, p);
            break;
        case Styl::Agter: {
            const QString agter = q > 1 ? QStringLiteral(" x") + qs : QString();
            gedruk = pas(int(agter.size()));
            b.regs(gedruk + agter, p);
            break;
        }
        case Styl::Kolomme: {
            // Quantity, name, unit price and amount in fixed columns.
            const int bedragKol = std::max(int(p.size()), 9);
            const int eenheidKol = std::max(int(e.size()), 8);
            const int naamKol = kol - 3 - eenheidKol - 1 - bedragKol - 1;
            gedruk = naam.left(naamKol);
            b.links(
                QStringLiteral("%1 %2 %3 %4").arg(q, -2).arg(gedruk, -naamKol).arg(e, eenheidKol).arg(p, bedragKol));
            break;
        }
        case Styl::Eenheid:
            if (q > 1) {
                // The 4 is the space after the quantity plus the three characters of " @ ".
                gedruk = pas(int(qs.size()) + 4 + int(e.size()));
                b.regs(qs + QLatin1Char(' ') + gedruk + QStringLiteral(" @ ") + e, p);
            } else {
                gedruk = pas(0);
                b.regs(gedruk, p);
            }
            break;
        }
        // Holds the name as cut, without the space a cut may leave at its end, and the amount of
        // the whole line, not the unit price.
        r.items.append(Item{gedruk.trimmed(), q, reel});
        som += reel;

        // A priced extra or an unpriced request under some dishes.
        if (gereg.rand > 80 && k.ja(0.25)) {
            const Gereg &ekstra = k.een(ekstras);
            // Charged once, whatever the quantity of the dish.
            const qint64 c = qint64(ekstra.rand) * 100;
            const QString en = t(ekstra.af, ekstra.en);
            b.regs(QStringLiteral("  + ") + en, prys(c));
            r.items.append(Item{QStringLiteral("+ ") + en, 1, c});
            som += c;
        } else if (gereg.rand > 80 && k.ja(0.15)) {
            // Printed only; with no price it does not become an item.
            const auto &m = mods[size_t(k.tot(int(std::size(mods))))];
            b.links(QStringLiteral("  - ") + t(m[0], m[1]));
        }
    }

    if (k.ja(0.25)) {
        // A discount: a round sum, or a tenth of the food.
        const bool tiende = k.ja(0.5);
        // Negative, so the items still add up to som. A tenth is cut to whole cents, 12345 giving
        // -1234. The round sums run from R 20 to R 50, less than the three cheapest dishes
        // together, so som stays above zero.
        const qint64 c = tiende ? -(som / 10) : -qint64(20 + 10 * k.tot(4)) * 100;
        const QString naam = tiende ? t("Korting 10%", "Discount 10%") : t("Korting", "Discount");
        b.regs(naam, bedrag(c, f));
        r.items.append(Item{naam, 1, c});
        som += c;
        soort << QStringLiteral("discount");
    }
    r.laasteBedrag = b.aantal() - 1;
    b.streep();
    if (k.ja(0.7))
        b.regs(k.ja(0.5) ? t("Subtotaal", "Subtotal") : t("Sub-totaal", "Sub-total"), bedrag(som, f));
    qint64 totaal = som;
    if (k.ja(0.25)) {
        // Rounded to the nearest cent, 12345 giving 1235. It goes into the total but not into
        // items, so r.totaal can be more than their sum.
        const qint64 diens = (som + 5) / 10;
        b.regs(t("Diensfooi 10%", k.ja(0.5) ? "Service charge 10%" : "Gratuity 10%"), bedrag(diens, f));
        totaal += diens;
        soort << QStringLiteral("service");
    }
    r.totaal = totaal;
    const bool groot = k.ja(0.5);
    const char *totaalWoord[][2] = {{"TOTAAL", "TOTAL"}, {"Totaal", "Total"}, {"TE BETAAL", "AMOUNT DUE"}};
    const auto &tw = totaalWoord[size_t(k.ja(0.7) ? 0 : k.tot(3))];
    const QString totaalTeks = (randTotaal ? QStringLiteral("R ") : QString()) + bedrag(totaal, f);
    b.regs(t(tw[0], tw[1]), totaalTeks, groot, true);
    r.laasteBedrag = b.aantal() - 1;
    if (k.ja(0.8)) {
        // Tax contained in the total, 15 parts of 115; adding 57, half of 115 rounded down, rounds
        // to the nearest cent. 11500 gives 1500.
        const qint64 btw = (totaal * 15 + 57) / 115;
        b.regs(t("BTW 15% ingesluit", k.ja(0.5) ? "VAT 15% incl." : "Incl. VAT 15%"), bedrag(btw, f));
    }
    if (totaal >= 100000)
        soort << QStringLiteral("thousands");

    if (k.ja(0.3)) {
        // The card machine's slip, printed under the bill, with the tip added there.
        const qint64 fooi = ((totaal / 10 + 999) / 1000) * 1000;
        b.leeg();
        b.links(QString(kol / 2, QLatin1Char(' ')).replace(QLatin1Char(' '), QStringLiteral("- ")).left(kol));
        b.sentreer(t("KAARTSTROKIE", "CARD SLIP"), false, true);
        b.sentreer(t("KLANTAFSKRIF", "CUSTOMER COPY"));
        b.links(QStringLiteral("VISA ************%1").arg(1000 + k.tot(9000)));
        const bool koop = k.ja(0.3);
        b.regs(koop ? t("KOOP", "PURCHASE") : t("BEDRAG", "AMOUNT"), QStringLiteral("R ") + bedrag(totaal, f));
        // The tip is a tenth of the total raised to a whole R 10: 45650 gives 4565 and then 5000.
        b.regs(t("FOOI", "TIP"), QStringLiteral("R ") + bedrag(fooi, f));
        // This sum includes the tip, while r.totaal keeps the bill's own total.
        b.regs(t("TOTAAL", "TOTAL"), QStringLiteral("R ") + bedrag(totaal + fooi, f), false, true);
        // Moves the end of the amounts down to the slip's total, so the area that druk marks takes
        // in the slip.
        r.laasteBedrag = b.aantal() - 1;
        b.sentreer(t("GOEDGEKEUR", "APPROVED"));
        b.links(QStringLiteral("Auth: %1").arg(100000 + k.tot(900000)));
        soort << (koop ? QStringLiteral("card slip (purchase)") : QStringLiteral("card slip"));
    } else if (k.ja(0.3)) {
        // Blanks to fill in by hand hold no amount, so laasteBedrag stays at the bill's total.
        b.leeg();
        b.links(t("Fooi:   ______________", "Tip:    ______________"));
        b.links(t("Totaal: ______________", "Total:  ______________"));
    }
    b.leeg();
    b.sentreer(t("Dankie! Kom weer.", "Thank you! Come again."));
    if (k.ja(0.5))
        b.sentreer(t("Fooi nie ingesluit nie", "Gratuity not included"));
    r.soort = soort.join(QStringLiteral(", "));
    return r;
}

} // namespace brenvala::test::rekeninge
