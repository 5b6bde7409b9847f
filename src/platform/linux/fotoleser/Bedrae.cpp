#include "platform/linux/fotoleser/Bedrae.h"

#include "platform/linux/fotoleser/Lees.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace brenvala::linux_host::fotoleser {

namespace {

// Text that ends in an amount with two decimals, perhaps a tax mark or a minus after it.
bool eindigInBedrag(const QString &s)
{
    static const QRegularExpression bedrag(QStringLiteral("\\d[.,]\\d{2}\\s*[A-Za-z*#]{0,2}\\s*-?\\s*$"));
    return bedrag.match(s).hasMatch();
}

// A tax mark after an amount, read as a word of its own: one or two letters, stars or
// hashes, perhaps a minus.
bool taksMerk(const QString &s)
{
    static const QRegularExpression merk(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z*#]{1,2}-?")));
    return merk.match(s).hasMatch();
}

// Of a line's words, the last but a tax mark after it: where its amount is.
qsizetype bedragWoord(const QStringList &woorde)
{
    return woorde.size() > 1 && taksMerk(woorde.last()) ? woorde.size() - 2 : woorde.size() - 1;
}

// An amount read with one character after it that is no tax mark: the mark misread
// ("1,98 4" for "1,98 A", "2.30 $" for "2.30 S").
bool misleesMerk(const QStringList &woorde)
{
    static const QRegularExpression bedrag(QStringLiteral("\\d[.,]\\d{2}$"));
    return woorde.size() > 1 && woorde.last().size() == 1 && !taksMerk(woorde.last())
        && woorde.last() != QLatin1String("-") && bedrag.match(woorde[woorde.size() - 2]).hasMatch();
}

QStringList tekste(const QList<HerkendeWoord> &woorde, qsizetype eerste, qsizetype einde)
{
    QStringList uit;
    for (qsizetype i = eerste; i < einde; ++i)
        uit << woorde[i].teks;
    return uit;
}

} // namespace

bool amperBedrag(const QStringList &woorde)
{
    if (woorde.isEmpty() || eindigInBedrag(woorde.join(QLatin1Char(' '))))
        return false;
    if (misleesMerk(woorde))
        return true;
    const auto syfers = [](const QString &s) {
        return s.size() >= 2 && std::all_of(s.begin(), s.end(), [](QChar c) {
                   return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.');
               });
    };
    const auto getal = [](const QString &s) {
        return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
    };
    static const QRegularExpression sente(QStringLiteral("(?<!\\d)[.,]\\d{2}$"));
    const qsizetype j = bedragWoord(woorde);
    const QString &laaste = woorde[j];
    if (laaste.size() >= 3 && sente.match(laaste).hasMatch())
        return true;
    if (syfers(laaste) && (laaste.contains(QLatin1Char(',')) || laaste.contains(QLatin1Char('.'))))
        return true;
    return j > 0 && laaste.size() == 2 && getal(laaste) && (getal(woorde[j - 1]) || syfers(woorde[j - 1]));
}

namespace {

// The words of one line read, by their place in the list.
struct Reel {
    qsizetype eerste = 0, einde = 0; // [eerste, einde)
    QRect kas;
    QString teks;
};

QList<Reel> reels(const QList<HerkendeWoord> &woorde)
{
    QList<Reel> uit;
    for (qsizetype i = 0; i < woorde.size();) {
        Reel r{i, i, {}, {}};
        for (; r.einde < woorde.size() && woorde[r.einde].reel == woorde[i].reel; ++r.einde)
            r.kas |= woorde[r.einde].kas;
        // The line's text as it goes to the parser.
        r.teks = lyneVan(woorde.mid(i, r.einde - i)).value(0).text;
        i = r.einde;
        uit.append(r);
    }
    return uit;
}

bool sterk(const Reel &r)
{
    return r.einde > r.eerste && eindigInBedrag(r.teks);
}

// The line read nearest to height y, within half a character.
const Reel *naaste(const QList<Reel> &reels, double y, double hoogte)
{
    const Reel *beste = nullptr;
    double afstand = 0.5 * hoogte;
    for (const Reel &r : reels) {
        const double d = std::abs(r.kas.center().y() - y);
        if (d < afstand) {
            afstand = d;
            beste = &r;
        }
    }
    return beste;
}

} // namespace

QList<Strook> bedragStroke(const Voorbereid &v, const QList<HerkendeWoord> &woorde)
{
    const double h = v.hoogte;
    if (v.druk.lyne.size() < 3 || h <= 0 || woorde.isEmpty())
        return {};
    // The right margin in the picture, else where most lines end.
    std::vector<double> ente;
    for (const DrukReel &l : v.druk.lyne)
        ente.push_back(std::max(v.na(l.begin).x(), v.na(l.einde).x()));
    std::sort(ente.begin(), ente.end());
    double kant = ente[ente.size() * 4 / 5];
    if (v.druk.regs)
        kant = (v.na(v.druk.regs->bo).x() + v.na(v.druk.regs->onder).x()) / 2;

    const QList<Reel> gelees = reels(woorde);
    struct Einde {
        double y = 0; // the line's middle
        double hoogte = 0; // its characters'
        const Reel *reel = nullptr; // as read, where its amount was (or was misread)
        double van = 0, tot = 0; // that amount's left and right
        bool swak = true;
    };
    // The photo's pixels to the picture's, for the height of one line.
    const double skaal = v.druk.hoogte > 0 ? h / v.druk.hoogte : 1.0;
    std::vector<Einde> eindes;
    double links = std::numeric_limits<double>::max();
    for (const DrukReel &l : v.druk.lyne) {
        const QPointF a = v.na(l.begin), b = v.na(l.einde);
        const double einde = std::max(a.x(), b.x());
        if (einde < kant - h)
            continue;
        const double y = (a.y() + b.y()) / 2;
        const double lh = std::max(h, l.hoogte * skaal);
        const Reel *r = naaste(gelees, y, h);
        if (!r || r->kas.right() < einde - 1.5 * h) {
            eindes.push_back({y, lh});
            continue;
        }
        const QStringList reel = tekste(woorde, r->eerste, r->einde);
        const bool swak = !sterk(*r);
        if (swak && !amperBedrag(reel))
            continue;
        // The amount as read (or misread): its last word but a tax mark, which stays out,
        // also where it was read as part of the amount's word.
        static const QRegularExpression agter(QStringLiteral("\\d[A-Za-z*#]{1,2}-?$"));
        const qsizetype j = r->eerste + bedragWoord(reel);
        const HerkendeWoord &w = woorde[j];
        double tot = w.kas.right() + 1;
        if (const QRegularExpressionMatch m = agter.match(w.teks); m.hasMatch())
            tot = w.kas.left() + double(w.kas.width()) * double(m.capturedStart() + 1) / double(w.teks.size());
        // With the currency sign or minus read apart before it.
        static const QRegularExpression teken(QRegularExpression::anchoredPattern(QStringLiteral("R|RM|-|R-|-R")),
                                              QRegularExpression::CaseInsensitiveOption);
        // Misread, with the number before it that may be its other half ("7 50").
        static const QRegularExpression getal(QRegularExpression::anchoredPattern(QStringLiteral("[\\d.,]+")));
        const qsizetype i = j > r->eerste
                && (teken.match(woorde[j - 1].teks).hasMatch() || (swak && getal.match(woorde[j - 1].teks).hasMatch())
                    || (swak && misleesMerk(reel)))
            ? j - 1
            : j;
        if (!swak)
            links = std::min(links, double(woorde[i].kas.left()));
        eindes.push_back({double(r->kas.center().y()), lh, r, double(woorde[i].kas.left()), tot, swak});
    }
    // A column from the leftmost amount read well, or about seven characters in from the
    // margin, for the lines without one.
    const double kolom = links < std::numeric_limits<double>::max() ? links - 0.5 * h : kant - 7 * h;
    QList<Strook> uit;
    const QRect prent = v.grys.rect();
    for (const Einde &e : eindes) {
        QRectF g;
        if (e.reel)
            g = QRectF(QPointF(e.van - 0.4 * h, e.reel->kas.top() - 0.3 * h),
                       QPointF(e.tot + 0.1 * h, e.reel->kas.bottom() + 1 + 0.3 * h));
        else // a double-height line's amount is as much wider
            g = QRectF(QPointF(kant - (kant - kolom) * e.hoogte / h, e.y - 0.75 * e.hoogte),
                       QPointF(kant + h, e.y + 0.75 * e.hoogte));
        const QRect gebied = g.toAlignedRect().intersected(prent);
        if (gebied.width() >= h && gebied.height() >= h / 2)
            uit.append(Strook{gebied, e.swak});
    }
    return uit;
}

QList<HerkendeWoord> leesStroke(const QImage &grys, const QList<QRect> &stroke, double hoogte,
                                const std::function<QList<HerkendeWoord>(const QImage &)> &herken)
{
    if (stroke.isEmpty())
        return {};
    // One under the other on white, half a character apart and around.
    const int rand = std::max(8, int(0.5 * hoogte));
    int breedte = 0, h = rand;
    std::vector<int> bo;
    for (const QRect &s : stroke) {
        breedte = std::max(breedte, s.width());
        bo.push_back(h);
        h += s.height() + rand;
    }
    QImage saam(breedte + 2 * rand, h, QImage::Format_Grayscale8);
    if (saam.isNull())
        return {};
    saam.fill(255);
    for (qsizetype i = 0; i < stroke.size(); ++i) {
        const QRect &s = stroke[i];
        for (int y = 0; y < s.height(); ++y)
            std::memcpy(saam.scanLine(bo[size_t(i)] + y) + rand, grys.constScanLine(s.top() + y) + s.left(),
                        size_t(s.width()));
    }
    QList<HerkendeWoord> gelees = herken(saam);
    // Each word back to its strip, the nearest by height.
    std::vector<QList<HerkendeWoord>> per(size_t(stroke.size()));
    for (HerkendeWoord &w : gelees) {
        const int y = w.kas.center().y();
        size_t beste = 0;
        int afstand = std::numeric_limits<int>::max();
        for (size_t i = 0; i < size_t(stroke.size()); ++i) {
            const int middel = bo[i] + stroke[qsizetype(i)].height() / 2;
            if (std::abs(y - middel) < afstand) {
                afstand = std::abs(y - middel);
                beste = i;
            }
        }
        const QRect &s = stroke[qsizetype(beste)];
        w.kas.translate(s.left() - rand, s.top() - bo[beste]);
        w.reel = int(beste);
        per[beste].append(w);
    }
    QList<HerkendeWoord> uit;
    for (QList<HerkendeWoord> &l : per) {
        std::stable_sort(l.begin(), l.end(),
                         [](const HerkendeWoord &a, const HerkendeWoord &b) { return a.kas.left() < b.kas.left(); });
        uit.append(l);
    }
    return uit;
}

QList<HerkendeWoord> metStroke(const QList<HerkendeWoord> &woorde, const QList<HerkendeWoord> &stroke, double hoogte,
                               bool alles)
{
    const QList<Reel> strookReels = reels(stroke);
    std::vector<bool> gebruik(size_t(strookReels.size()), false);

    QList<HerkendeWoord> uit;
    const QList<Reel> gelees = reels(woorde);
    for (const Reel &r : gelees) {
        const Reel *k = !alles && sterk(r) ? nullptr : naaste(strookReels, r.kas.center().y(), hoogte);
        if (!k || !eindigInBedrag(k->teks)) {
            uit.append(woorde.mid(r.eerste, r.einde - r.eerste));
            continue;
        }
        gebruik[size_t(k - strookReels.data())] = true;
        // The line's own words beside the second reading, and that reading's.
        const double van = k->kas.left() - 0.3 * hoogte, tot = k->kas.right() + 0.3 * hoogte;
        qsizetype i = r.eerste;
        for (; i < r.einde && woorde[i].kas.center().x() < van; ++i)
            uit.append(woorde[i]);
        for (qsizetype j = k->eerste; j < k->einde; ++j) {
            HerkendeWoord w = stroke[j];
            w.reel = woorde[r.eerste].reel;
            uit.append(w);
        }
        for (; i < r.einde; ++i)
            if (woorde[i].kas.center().x() > tot)
                uit.append(woorde[i]);
    }
    // Amounts on lines the first reading did not find at all.
    int volgende = woorde.isEmpty() ? 0 : woorde.last().reel + 1;
    for (qsizetype j = 0; j < strookReels.size(); ++j) {
        const Reel &k = strookReels[j];
        if (gebruik[size_t(j)] || !eindigInBedrag(k.teks) || naaste(gelees, k.kas.center().y(), hoogte))
            continue;
        for (qsizetype i = k.eerste; i < k.einde; ++i) {
            HerkendeWoord w = stroke[i];
            w.reel = volgende;
            uit.append(w);
        }
        ++volgende;
    }
    return uit;
}

} // namespace brenvala::linux_host::fotoleser
