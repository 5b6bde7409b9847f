#include "platform/linux/fotoleser/Lees.h"

#include "platform/linux/fotoleser/Keuse.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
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

bool eenBedrag(const QString &voor, const QString &na)
{
    static const QRegularExpression punt(QStringLiteral("\\d[.,]$"));
    static const QRegularExpression twee(QRegularExpression::anchoredPattern(QStringLiteral("\\d{2}")));
    return punt.match(voor).hasMatch() && twee.match(na).hasMatch();
}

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
            if (gaping >= (skeier ? SKEIER_GAPING : WOORD_GAPING) * teken && !eenBedrag(a, b))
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

std::pair<int, int> bedragBand(const QList<HerkendeWoord> &woorde, const QList<Strook> &ente, int breedte, int hoogte,
                               int reel)
{
    if (ente.isEmpty())
        return {0, hoogte};
    int bo = hoogte, onder = 0;
    for (const Strook &s : ente) {
        bo = std::min(bo, s.gebied.top() - reel);
        onder = std::max(onder, s.gebied.bottom() + 1 + reel);
    }
    // An item whose price was misread into no amount stands above the first amount read:
    // the band starts at the first line that ends in digits on the right of the print.
    for (qsizetype i = 0; i < woorde.size(); ++i) {
        const HerkendeWoord &w = woorde[i];
        const bool einde = i + 1 == woorde.size() || woorde[i + 1].reel != w.reel;
        if (einde && w.kas.right() > breedte * 6 / 10
            && std::count_if(w.teks.begin(), w.teks.end(), [](QChar c) { return c.isDigit(); }) >= 2) {
            bo = std::min(bo, w.kas.top() - reel);
            break;
        }
    }
    return {std::max(0, bo), std::min(hoogte, onder)};
}

QList<HerkendeWoord> metBand(const QList<HerkendeWoord> &woorde, const QList<HerkendeWoord> &band, int bo, int onder)
{
    const auto binne = [&](const HerkendeWoord &w) {
        const int y = w.kas.center().y();
        return y >= bo && y < onder;
    };
    // Line numbers kept apart, so that no line of one reading runs into one of the other.
    const int verder = woorde.isEmpty() ? 0 : woorde.back().reel + 1;
    int laaste = -1;
    QList<HerkendeWoord> uit;
    for (const HerkendeWoord &w : woorde)
        if (w.kas.center().y() < bo)
            uit.append(w);
    for (HerkendeWoord w : band) {
        if (binne(w)) {
            laaste = std::max(laaste, w.reel);
            w.reel += verder;
            uit.append(w);
        }
    }
    for (HerkendeWoord w : woorde) {
        if (w.kas.center().y() >= onder) {
            w.reel += verder + laaste + 1;
            uit.append(w);
        }
    }
    return uit;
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

// One reading of one picture: the picture as prepared and the words read in it.
struct Gelees {
    Voorbereid v;
    QList<HerkendeWoord> woorde;
    Bladuitleg uitleg = Bladuitleg::Blok;
};

// The readings of one photo within its budget; each knows what the first cost.
class Leser
{
public:
    Leser(Herkenner &herkenner, const Stappe &stappe, const Begroting &begroting)
        : m_herkenner(herkenner), m_stappe(stappe), m_begroting(begroting)
    {
    }

    QList<HerkendeWoord> herken(const QImage &grys, Bladuitleg uitleg, Tekenstel stel = Tekenstel::Alles)
    {
        const qint64 begin = m_begroting.gebruik();
        QList<HerkendeWoord> woorde = m_herkenner.herken(grys, {uitleg, stel, [this] { return m_begroting.op(); }});
        const qint64 ms = m_begroting.gebruik() - begin;
        if (m_eerste < 0)
            m_eerste = ms;
        qCDebug(lcStrokie) << "recognised" << grys.size() << (uitleg == Bladuitleg::Blok ? "as a block" : "laid out")
                           << (stel == Tekenstel::Bedrae ? "for amounts" : "") << "in" << ms << "ms";
        return woorde;
    }

    // The photo prepared and read as the steps say.
    Gelees lees(const QImage &beeld)
    {
        const qint64 begin = m_begroting.gebruik();
        Gelees g{voorberei(beeld, m_stappe), {}, m_stappe.blok ? Bladuitleg::Blok : Bladuitleg::Outomaties};
        qCDebug(lcStrokie) << "prepared in" << m_begroting.gebruik() - begin << "ms," << m_begroting.gebruik()
                           << "ms since the photo came";
        g.woorde = herken(g.v.grys, g.uitleg);
        if (m_heel < 0)
            m_heel = m_begroting.gebruik() - begin;
        return g;
    }

    // Whether a reading of a part of the picture (its share of the whole, 1 for all of
    // it) is likely to fit in what is left.
    bool genoeg(double deel) const
    {
        return !m_begroting.op() && m_begroting.genoeg(qint64(deel * double(std::max<qint64>(m_eerste, 0))));
    }
    // The same for a photo read anew from the start.
    bool genoegVirHeel() const { return !m_begroting.op() && m_begroting.genoeg(std::max<qint64>(m_heel, 0)); }
    bool op() const { return m_begroting.op(); }

private:
    Herkenner &m_herkenner;
    const Stappe &m_stappe;
    const Begroting &m_begroting;
    qint64 m_eerste = -1; // the first recognition
    qint64 m_heel = -1; // the first whole reading, preparation included
};

// What a block reading left: where it read much less of the print than the picture holds,
// the recogniser's own layout as well, and the reading that covers more.
void voltooi(Gelees &g, Leser &leser)
{
    const Voorbereid &v = g.v;
    if (g.uitleg != Bladuitleg::Blok || !leser.genoeg(1))
        return;
    const double blok = dekking(g.woorde, v);
    if (blok < GENOEG_GELEES || v.druk.lyne.isEmpty()) {
        QList<HerkendeWoord> ander = leser.herken(v.grys, Bladuitleg::Outomaties);
        if (leser.op())
            return;
        const double outomaties = dekking(ander, v);
        qCDebug(lcStrokie) << "print read as one block" << blok << "with the recogniser's layout" << outomaties;
        if (outomaties > blok || (v.druk.lyne.isEmpty() && ander.size() > g.woorde.size())) {
            g.woorde = std::move(ander);
            g.uitleg = Bladuitleg::Outomaties;
        }
    }
}

// The lines' ends read once more on their own in `prent` (a picture of the same pixels,
// cleaned another way): those without an amount, or all of them for `alles`; the lines'
// other words as first read.
std::optional<Lesing> stroke(const Gelees &g, const QImage &prent, const QList<Strook> &ente, bool alles,
                             Tekenstel stel, Leser &leser)
{
    QList<QRect> gebiede;
    double oppervlak = 0;
    for (const Strook &s : ente) {
        if (alles || s.swak) {
            gebiede.append(s.gebied);
            oppervlak += double(s.gebied.width()) * s.gebied.height();
        }
    }
    if (gebiede.isEmpty() || !leser.genoeg(oppervlak / std::max(1.0, double(prent.width()) * prent.height())))
        return std::nullopt;
    const QList<HerkendeWoord> woorde = leesStroke(
        prent, gebiede, g.v.hoogte, [&](const QImage &saam) { return leser.herken(saam, Bladuitleg::Blok, stel); });
    if (leser.op())
        return std::nullopt;
    return lesingVan(metStroke(g.woorde, woorde, g.v.hoogte, alles));
}

// The picture read once more where its amounts are, in `prent`; the first reading's
// lines above and below that as they were.
std::optional<Lesing> band(const Gelees &g, const QImage &prent, const QList<Strook> &ente, Leser &leser)
{
    const int h = std::max(1, int(g.v.hoogte));
    const auto [bo, onder] = bedragBand(g.woorde, ente, prent.width(), prent.height(), h);
    // What is read: two lines more either way, so that the lines at the band's edges are whole.
    const int leesBo = std::max(0, bo - 2 * h), leesOnder = std::min(prent.height(), onder + 2 * h);
    const bool heel = leesOnder - leesBo >= prent.height() * 9 / 10;
    const QRect gebied = heel ? prent.rect() : QRect(0, leesBo, prent.width(), leesOnder - leesBo);
    if (!leser.genoeg(double(gebied.height()) / std::max(1, prent.height())))
        return std::nullopt;
    QList<HerkendeWoord> gelees = leser.herken(heel ? prent : prent.copy(gebied), g.uitleg);
    if (leser.op())
        return std::nullopt;
    if (heel)
        return lesingVan(gelees);
    for (HerkendeWoord &w : gelees)
        w.kas.translate(0, gebied.top());
    return lesingVan(metBand(g.woorde, gelees, bo, onder));
}

// Whether the slip shows that something was lost: its items do not add up to the total
// read, or, with no total read, lines against the margin gave no amount.
bool verlies(const Lesing &l, qsizetype swak)
{
    const Steun s = steun(l);
    if (s.somKlop)
        return false;
    return s.totaal || s.bedrae == 0 || swak > 0;
}

} // namespace

QList<OcrLine> herkenFoto(const Foto &foto, Herkenner &herkenner, const Stappe &stappe, const Begroting &begroting)
{
    const QImage beeld = std::visit(Ooppak{}, foto);
    Leser leser(herkenner, stappe, begroting);
    Gelees g = leser.lees(beeld);
    // A photo turned a quarter or upside down without a tag to say so reads as uncertain
    // noise: turned the way its print suggests (the next likeliest way after that), it is
    // read again, and kept when that reads clearly surer.
    const double seker = sekerheid(g.woorde);
    qCDebug(lcStrokie) << "read with confidence" << seker;
    if (stappe.regop && seker < ONSEKER) {
        for (const int draai : QList<int>(g.v.druk.regop)) {
            if (!leser.genoegVirHeel())
                break;
            Gelees ander = leser.lees(beeld.transformed(QTransform().rotate(draai)));
            if (leser.op())
                break;
            const double anderSeker = sekerheid(ander.woorde);
            qCDebug(lcStrokie) << "turned" << draai << "read with confidence" << anderSeker;
            if (anderSeker >= SEKER && anderSeker > seker + SEKERDER) {
                g = std::move(ander);
                break;
            }
        }
    }
    voltooi(g, leser);

    // Each further reading only where the slip shows a loss, and the lines the slip
    // supports best kept of them all.
    QList<Lesing> lesings{lesingVan(g.woorde)};
    Lesing gekies = lesings[0];
    const auto voegBy = [&](std::optional<Lesing> l) {
        if (l) {
            lesings.append(std::move(*l));
            gekies = kies(lesings);
        }
    };
    const QList<Strook> ente = stappe.blok ? bedragStroke(g.v, g.woorde) : QList<Strook>{};
    const auto swak = std::count_if(ente.begin(), ente.end(), [](const Strook &s) { return s.swak; });
    if (stappe.kolom && swak > 0)
        voegBy(stroke(g, g.v.grys, ente, false, Tekenstel::Alles, leser));
    if (stappe.syfers && verlies(gekies, swak))
        voegBy(stroke(g, g.v.grys, ente, true, Tekenstel::Bedrae, leser));
    if (stappe.herlees && (stappe.wit || stappe.nulle) && verlies(gekies, swak) && !leser.op()) {
        // Without the steps that can take faint print away with the grey: the amounts
        // first, then, where time is left, the whole picture.
        Stappe sag = stappe;
        sag.wit = false;
        sag.nulle = false;
        const QImage prent = maakSkoon(g.v, sag);
        voegBy(stroke(g, prent, ente, true, Tekenstel::Alles, leser));
        if (verlies(gekies, swak))
            voegBy(band(g, prent, ente, leser));
    }
    return lyneVan(gekies);
}

LeesUitslag leesFoto(const Foto &foto, Herkenner &herkenner, const Stappe &stappe, const Begroting &begroting)
{
    try {
        const QList<OcrLine> lyne = herkenFoto(foto, herkenner, stappe, begroting);
        qCDebug(lcStrokie) << "read in" << begroting.gebruik() << "ms";
        return ReceiptParser::parse(lyne);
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
