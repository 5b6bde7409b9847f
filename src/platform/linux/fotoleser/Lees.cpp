#include "platform/linux/fotoleser/Lees.h"

#include "platform/linux/fotoleser/Bedrae.h"

#include <QLoggingCategory>
#include <QTransform>

#include <algorithm>
#include <exception>
#include <new>
#include <vector>

Q_LOGGING_CATEGORY(lcStrokie, "brenvala.fotoleser", QtInfoMsg)

namespace brenvala::linux_host::fotoleser {

namespace {

template <typename T>
double mediaan(std::vector<T> v)
{
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return double(*mid);
}

// Gaps between words read, in characters of their line, below which the print has no
// blank: next to a decimal sign, and elsewhere.
constexpr double SKEIER_GAPING = 0.9;
constexpr double WOORD_GAPING = 0.45;

// Below this mean confidence a reading is doubted as a whole, and the photo tried turned;
// a turned reading counts when it is this sure and this much surer.
constexpr double ONSEKER = 50;
constexpr double SEKER = 60;
constexpr double SEKERDER = 15;

// Below this share of the print's length read, the block reading is not trusted alone.
constexpr double GENOEG_GELEES = 0.75;

bool bevatTeken(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

struct Ooppak {
    QImage operator()(const GeenFoto &) const { throw LeesFout{leesFoute::geenFoto()}; }
    QImage operator()(const QString &pad) const { return leesLeer(pad); }
    QImage operator()(const QImage &beeld) const { return beeld; }
};

} // namespace

QList<OcrLine> lyneVan(const QList<HerkendeWoord> &woorde)
{
    QList<OcrLine> lyne;
    for (qsizetype i = 0; i < woorde.size();) {
        qsizetype j = i;
        std::vector<int> bo, onder, hoogtes;
        int links = woorde[i].kas.left(), regs = woorde[i].kas.right();
        for (; j < woorde.size() && woorde[j].reel == woorde[i].reel; ++j) {
            const QRect &k = woorde[j].kas;
            bo.push_back(k.top());
            onder.push_back(k.bottom() + 1);
            hoogtes.push_back(k.height());
            links = std::min(links, k.left());
            regs = std::max(regs, k.right());
        }
        // A blank between two words read where the print has one: the recogniser splits
        // wide print inside words and around a decimal sign ("Tot al", "58, 00"), where
        // the gap is narrower than a character of the line.
        std::vector<double> breedtes;
        for (qsizetype k = i; k < j; ++k)
            if (woorde[k].teks.size() >= 3)
                breedtes.push_back(double(woorde[k].kas.width()) / (double(woorde[k].teks.size()) - 0.4));
        const double teken = breedtes.empty() ? 0.6 * mediaan(hoogtes) : mediaan(breedtes);
        QString teks = woorde[i].teks;
        for (qsizetype k = i + 1; k < j; ++k) {
            const QString &a = woorde[k - 1].teks, &b = woorde[k].teks;
            const bool skeier = a.endsWith(QLatin1Char(',')) || a.endsWith(QLatin1Char('.'))
                || b.startsWith(QLatin1Char(',')) || b.startsWith(QLatin1Char('.'));
            const int gaping = woorde[k].kas.left() - woorde[k - 1].kas.right() - 1;
            if (gaping >= (skeier ? SKEIER_GAPING : WOORD_GAPING) * teken)
                teks += QLatin1Char(' ');
            teks += b;
        }
        // The middle of its words' tops and bottoms: a word that reaches up or down, or
        // a line read a little aslant, does not make the box taller.
        lyne.append(OcrLine{teks, links, qint32(mediaan(bo)), regs + 1, qint32(mediaan(onder))});
        i = j;
    }
    return lyne;
}

namespace {

// The share of the print's characters that lie in a word read.
double dekking(const QList<HerkendeWoord> &woorde, const Voorbereid &v)
{
    if (v.druk.tekens.isEmpty())
        return 0;
    QList<QRect> kaste;
    const int rand = int(0.2 * v.hoogte);
    for (const HerkendeWoord &w : woorde)
        if (bevatTeken(w.teks))
            kaste.append(w.kas.adjusted(-rand, -rand, rand, rand));
    qsizetype gelees = 0;
    for (const QPointF &t : v.druk.tekens) {
        const QPoint p = v.na(t).toPoint();
        gelees += std::any_of(kaste.begin(), kaste.end(), [&](const QRect &k) { return k.contains(p); });
    }
    return double(gelees) / double(v.druk.tekens.size());
}

// One reading of one picture: the picture as prepared and the words read in it.
struct Lesing {
    Voorbereid v;
    QList<HerkendeWoord> woorde;
};

// The first reading: one block of lines over the print (or the recogniser's layout when
// that step is left out).
Lesing lees(const QImage &beeld, Herkenner &herkenner, const Stappe &stappe)
{
    Lesing l{voorberei(beeld, stappe), {}};
    l.woorde = herkenner.herken(l.v.grys, stappe.blok ? Bladuitleg::Blok : Bladuitleg::Outomaties);
    return l;
}

// What a block reading left: where it read much less of the print than the picture holds,
// the recogniser's own layout as well, and the reading that covers more; amounts missing
// where the lines reach the margin, their column once more on its own.
void voltooi(Lesing &l, Herkenner &herkenner, const Stappe &stappe)
{
    const Voorbereid &v = l.v;
    if (!stappe.blok)
        return;
    const double blok = dekking(l.woorde, v);
    if (blok < GENOEG_GELEES || v.druk.lyne.isEmpty()) {
        QList<HerkendeWoord> ander = herkenner.herken(v.grys, Bladuitleg::Outomaties);
        const double outomaties = dekking(ander, v);
        qCDebug(lcStrokie) << "print read as one block" << blok << "with the recogniser's layout" << outomaties;
        if (outomaties > blok || (v.druk.lyne.isEmpty() && ander.size() > l.woorde.size()))
            l.woorde = std::move(ander);
    }
    if (stappe.kolom) {
        if (const auto kolom = swakBedrae(v, l.woorde))
            l.woorde = metKolom(l.woorde, herkenner.herken(v.grys.copy(*kolom), Bladuitleg::Blok), *kolom, v.hoogte);
    }
}

// How sure the recogniser was of the letters and digits it read, on average.
double sekerheid(const QList<HerkendeWoord> &woorde)
{
    double tekens = 0, seker = 0;
    for (const HerkendeWoord &w : woorde) {
        const auto n = double(
            std::count_if(w.teks.begin(), w.teks.end(), [](QChar c) { return c.isLetterOrNumber(); }));
        tekens += n;
        seker += n * w.vertroue;
    }
    return tekens > 0 ? seker / tekens : 0.0;
}

} // namespace

QList<OcrLine> herkenFoto(const Foto &foto, Herkenner &herkenner, const Stappe &stappe)
{
    const QImage beeld = std::visit(Ooppak{}, foto);
    Lesing l = lees(beeld, herkenner, stappe);
    // A photo turned a quarter or upside down without a tag to say so reads as uncertain
    // noise: turned the way its print suggests (the next likeliest way after that), it is
    // read again, and kept when that reads clearly surer.
    const double seker = sekerheid(l.woorde);
    qCDebug(lcStrokie) << "read with confidence" << seker;
    if (stappe.regop && seker < ONSEKER) {
        for (const int draai : QList<int>(l.v.druk.regop)) {
            Lesing ander = lees(beeld.transformed(QTransform().rotate(draai)), herkenner, stappe);
            const double anderSeker = sekerheid(ander.woorde);
            qCDebug(lcStrokie) << "turned" << draai << "read with confidence" << anderSeker;
            if (anderSeker >= SEKER && anderSeker > seker + SEKERDER) {
                l = std::move(ander);
                break;
            }
        }
    }
    voltooi(l, herkenner, stappe);
    return lyneVan(l.woorde);
}

LeesUitslag leesFoto(const Foto &foto, Herkenner &herkenner, const Stappe &stappe)
{
    try {
        return ReceiptParser::parse(herkenFoto(foto, herkenner, stappe));
    } catch (const LeesFout &f) {
        qCDebug(lcStrokie) << "reading failed:" << f.boodskap;
        return f;
    } catch (const std::bad_alloc &) {
        qCDebug(lcStrokie) << "reading failed: out of memory";
        return LeesFout{leesFoute::kanNieOopmaak()};
    } catch (const std::exception &e) {
        // The parser's number errors and anything a library throws; no recognised text
        // is in these messages.
        qCDebug(lcStrokie) << "reading failed:" << e.what();
        return LeesFout{leesFoute::herkenningMisluk()};
    } catch (...) {
        qCDebug(lcStrokie) << "reading failed: unknown exception";
        return LeesFout{leesFoute::herkenningMisluk()};
    }
}

} // namespace brenvala::linux_host::fotoleser
