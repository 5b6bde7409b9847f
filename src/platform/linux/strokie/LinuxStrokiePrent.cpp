/*
 * Lays a receipt out as a column of text rows and paints it on a zig-zag paper shape, as an image
 * or as PNG bytes. One layout pass, Uitleg::loop, serves twice: meet runs it without a painter to
 * find the height and what has to be left out, and prent runs it again with a painter and those
 * limits. Both passes must move m_y by the same steps, or the drawing would not match the image's
 * height. teken does the work on a pool of one thread and posts the result to the main thread.
 */
#include "platform/linux/strokie/LinuxStrokiePrent.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Oorhandig.h"
#include "core/split/Utf8.h"
#include "platform/linux/Logboek.h"
#include "platform/linux/strokie/Png.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

namespace brenvala::linux_host {

namespace {

// Fixed colours: the picture looks the same in either theme.
constexpr QRgb ROOI = 0xFFE4572E;
constexpr QRgb PAPIER = 0xFFFBF6EE;
constexpr QRgb INK = 0xFF1F1B16;
constexpr QRgb GRYS = 0xFF736A60;
constexpr QRgb BEDRAG = 0xFFC8441F;

// The paper from x 72 to 1008, its straight edges 72 in from top and bottom; text and
// rules from 112 to 968.
constexpr double PAPIER_L = 72;
constexpr double PAPIER_R = 1008;
constexpr double RAND = 72;
// The paper's width must stay a whole number of teeth: 1008 - 72 = 936, which is 39 times 24.
// Otherwise the last tooth is cut short.
constexpr double TAND = 24;
constexpr double TAND_HOOGTE = 12;
constexpr double KOLOM_L = 112;
constexpr double KOLOM_R = 968;
// 968 - 112 = 856, the width at which a centred row is shortened and a payment line wraps.
constexpr double KOLOM = KOLOM_R - KOLOM_L;
constexpr double BEGIN_Y = 182;
// Between the rows of one wrapped payment line.
constexpr double TUSSEN_RYE = 4;
constexpr QChar ELLIPS = u'\u2026';

constexpr QLatin1String SERIF{"DejaVu Serif"};
constexpr QLatin1String SANS{"DejaVu Sans"};
constexpr QLatin1String MONO{"DejaVu Sans Mono"};

// A font, a colour and the font's size in pixels; rows advance by the size, not by a line
// height.
struct Verf {
    QString familie;
    int grootte = 0;
    bool vet = false;
    QRgb kleur = INK;
    // Both stay empty until berei has run; wydte and skryf dereference them unchecked, so berei
    // has to come first.
    std::optional<QFont> font;
    std::optional<QFontMetricsF> maat;

    void berei()
    {
        QFont f(familie);
        // In pixels rather than points, so the layout does not change with the screen's resolution
        // setting.
        f.setPixelSize(grootte);
        f.setBold(vet);
        f.setStretch(QFont::Unstretched);
        f.setHintingPreference(QFont::PreferNoHinting);
        font = f;
        maat.emplace(f);
    }

    double wydte(const QString &t) const { return maat->horizontalAdvance(t); }

    // The text whole when it fits in `maks`, else its longest start that fits with "…"
    // after it (never half a surrogate pair), else "…" alone.
    QString korter(const QString &t, double maks) const
    {
        if (wydte(t) <= maks)
            return t;
        // Goes from the longest start down and measures each with the ellipsis attached, so the
        // first that fits is also the longest.
        for (qsizetype n = t.size(); n >= 1; --n) {
            QString kort = snyUtf16(t, n) + ELLIPS;
            if (wydte(kort) <= maks)
                return kort;
        }
        return ELLIPS;
    }

    // The rows `t` takes in `maks`, every character kept: broken first where its parts
    // meet (after a label's ":" and after a " · "), then between words, and a word wider
    // than a row wherever it must (never inside a surrogate pair).
    QStringList vou(const QString &t, double maks) const
    {
        if (wydte(t) <= maks)
            return {t};
        // Begins with one empty part so that back() is valid. "Naam: A B · Nr: 12" gives the parts
        // "Naam:", "A B ·", "Nr:" and "12"; a text that ends in ":" leaves an empty last part,
        // which the loop below skips.
        QList<QStringList> dele{{}};
        for (const QString &woord : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            dele.back() << woord;
            if (woord.endsWith(QLatin1Char(':')) || woord == QStringLiteral("\u00B7"))
                dele.append(QStringList());
        }
        QStringList rye;
        QString ry;
        // Changes the row only when the piece fits; on false it is as it was.
        const auto pas = [&](const QString &stuk) {
            const QString saam = ry.isEmpty() ? stuk : ry + QLatin1Char(' ') + stuk;
            if (wydte(saam) > maks)
                return false;
            ry = saam;
            return true;
        };
        // On the row begun, else on a row of its own.
        const auto plaas = [&](const QString &stuk) {
            if (pas(stuk))
                return true;
            // The row begun is closed before the second try, so whenever plaas returns false ry is
            // empty. The word-by-word and cutting steps below depend on that.
            if (!ry.isEmpty())
                rye << std::exchange(ry, QString());
            return pas(stuk);
        };
        for (const QStringList &deel : dele) {
            if (deel.isEmpty() || plaas(deel.join(QLatin1Char(' '))))
                continue;
            for (const QString &woord : deel) {
                if (plaas(woord))
                    continue;
                QString rus = woord;
                while (wydte(rus) > maks) {
                    qsizetype n = rus.size() - 1;
                    while (n > 1 && wydte(snyUtf16(rus, n)) > maks)
                        --n;
                    const QString stuk = snyUtf16(rus, n);
                    // At least one character must go, or the loop would not end. An empty cut
                    // means that a surrogate pair stands in front, which goes whole as two units,
                    // or that a single unit is left, where min(2, 1) takes just that one.
                    const qsizetype neem = stuk.isEmpty() ? std::min<qsizetype>(2, rus.size()) : stuk.size();
                    rye << rus.left(neem);
                    rus = rus.mid(neem);
                }
                // Nothing is overwritten, as plaas left ry empty. The word's tail begins a row
                // that the next words may still join.
                ry = rus;
            }
        }
        if (!ry.isEmpty())
            rye << ry;
        return rye;
    }
};

struct Verwe {
    Verf titel{SERIF, 64, true, INK, {}, {}};
    Verf kleinGrys{MONO, 32, false, GRYS, {}, {}};
    Verf ry{MONO, 36, false, INK, {}, {}};
    Verf totaal{MONO, 40, true, INK, {}, {}};
    Verf naam{SANS, 44, true, INK, {}, {}};
    Verf bedrag{MONO, 44, true, BEDRAG, {}, {}};
    Verf opskrif{MONO, 32, true, GRYS, {}, {}};

    void berei()
    {
        // A Verf added above must be listed here too, or its first measurement would read an empty
        // maat.
        for (Verf *v : {&titel, &kleinGrys, &ry, &totaal, &naam, &bedrag, &opskrif})
            v->berei();
    }
};

// One pass over the rows: measures, and draws when it has a painter.
class Uitleg
{
public:
    // Keeps references to the receipt and the fonts, so both must outlive the pass. Rows are
    // recorded only while drawing: with rye but no painter the list stays as it was.
    Uitleg(const Strokie &s, Taal taal, int itemGrens, qsizetype mensGrens, Verwe &v, QPainter *p,
           QList<LinuxStrokiePrent::Ry> *rye)
        : m_s(s), m_taal(taal), m_itemGrens(itemGrens), m_mensGrens(mensGrens), m_v(v), m_p(p), m_rye(rye)
    {
    }

    // The content's height.
    double loop()
    {
        m_y = BEGIN_Y;
        middel(m_s.titel, m_v.titel, 10);
        middel(m_s.onderskrif, m_v.kleinGrys, 20);
        lyn();
        for (const auto &[etiket, waarde] : m_s.opsomming)
            reel(etiket, waarde, m_v.ry, m_v.ry, 14);
        reel(m_s.totaal.first, m_s.totaal.second, m_v.totaal, m_v.totaal, 10);
        lyn();

        const qsizetype mense = std::min(m_mensGrens, m_s.mense.size());
        for (qsizetype i = 0; i < mense; ++i) {
            const StrokiePersoon &p = m_s.mense[i];
            // People stand close together once the item rows are gone: 6 apart instead of 26.
            if (i > 0)
                m_y += m_itemGrens > 0 ? 26 : 6;
            reel(p.betaal ? p.naam + QStringLiteral("  \u2713") : p.naam, p.bedrag, m_v.naam, m_v.bedrag, 10);
            const qsizetype wys = std::min<qsizetype>(m_itemGrens, p.items.size());
            for (qsizetype k = 0; k < wys; ++k)
                reel(QStringLiteral("  ") + p.items[k].first, p.items[k].second, m_v.kleinGrys, m_v.kleinGrys, 8);
            // With 11 items and a limit of 8, eight rows are shown and then "… and 3 more". At
            // limit 0 this row goes as well, so that each person takes a single row.
            if (m_itemGrens >= 1 && p.items.size() > m_itemGrens) {
                const QString k = QString::number(p.items.size() - m_itemGrens);
                reel(tr(m_taal, QStringLiteral("  \u2026 en nog ") + k,
                        QStringLiteral("  \u2026 and ") + k + QStringLiteral(" more")),
                     QString(), m_v.kleinGrys, m_v.kleinGrys, 8);
            }
        }
        if (m_s.mense.size() > mense) {
            const QString k = QString::number(m_s.mense.size() - mense);
            m_y += 16;
            middel(tr(m_taal, QStringLiteral("\u2026 en nog ") + k + QStringLiteral(" mense"),
                      QStringLiteral("\u2026 and ") + k + QStringLiteral(" more people")),
                   m_v.ry, 8);
        }
        if (!m_s.betaal.isEmpty()) {
            lyn();
            middel(tr(m_taal, QStringLiteral("Betaal aan"), QStringLiteral("Pay to")), m_v.opskrif, 10);
            // What a payer needs is never cut: a long line wraps onto further rows.
            for (const QString &b : m_s.betaal) {
                // vou breaks at the same width at which middel shortens, so the wrapped rows pass
                // through middel uncut.
                const QStringList rye = m_v.ry.vou(b, KOLOM);
                for (qsizetype i = 0; i < rye.size(); ++i)
                    middel(rye[i], m_v.ry, i + 1 < rye.size() ? TUSSEN_RYE : 8);
            }
        }
        lyn();
        middel(tr(m_taal, QStringLiteral("Bereken met Brenvala"), QStringLiteral("Calculated with Brenvala")),
               m_v.kleinGrys, 0);
        // Leaves 110 of paper under the last baseline, matching the top, where BEGIN_Y is 72 + 110
        // = 182. hoogte adds the 72 of margin below the paper.
        return m_y + 110;
    }

private:
    void skryf(const QString &t, const Verf &v, double x)
    {
        m_p->setFont(*v.font);
        m_p->setPen(QColor(v.kleur));
        m_p->drawText(QPointF(x, m_y), t);
    }

    void middel(const QString &teks, const Verf &v, double gaping)
    {
        // The step down lies outside the painter check, so that measuring and drawing advance
        // alike. It comes before the text because m_y is the baseline: the title's is at 182 + 64
        // = 246.
        m_y += v.grootte;
        if (m_p) {
            const QString t = v.korter(teks, KOLOM);
            const double x = (LinuxStrokiePrent::BREEDTE - v.wydte(t)) * 0.5;
            skryf(t, v, x);
            if (m_rye)
                m_rye->append({t, QString(), x, m_y});
        }
        m_y += gaping;
    }

    void reel(const QString &links, const QString &regs, const Verf &l, const Verf &r, double gaping)
    {
        // Only the left font's size counts for the step, so both sides need the same size, as all
        // callers give them.
        m_y += l.grootte;
        if (m_p) {
            // The right text is never cut; the left one gets what remains less a gap of 30. An
            // amount 200 wide leaves 856 - 200 - 30 = 626 for the name.
            const double w = r.wydte(regs);
            const QString t = l.korter(links, KOLOM - w - 30);
            skryf(t, l, KOLOM_L);
            if (!regs.isEmpty())
                skryf(regs, r, KOLOM_R - w);
            if (m_rye)
                m_rye->append({t, regs, KOLOM_L, m_y});
        }
        m_y += gaping;
    }

    void lyn()
    {
        m_y += 18;
        if (m_p) {
            // Qt counts dashes in pen widths: 14 on and 10 off at width 3.
            QPen pen{QColor(GRYS), 3, Qt::CustomDashLine, Qt::FlatCap};
            pen.setDashPattern({14.0 / 3, 10.0 / 3});
            m_p->setPen(pen);
            m_p->drawLine(QPointF(KOLOM_L, m_y), QPointF(KOLOM_R, m_y));
            if (m_rye)
                m_rye->append({QStringLiteral("---"), QString(), KOLOM_L, m_y});
        }
        m_y += 30;
    }

    const Strokie &m_s;
    Taal m_taal;
    int m_itemGrens;
    qsizetype m_mensGrens;
    Verwe &m_v;
    QPainter *m_p;
    QList<LinuxStrokiePrent::Ry> *m_rye;
    double m_y = BEGIN_Y;
};

int hoogte(double inhoud)
{
    return int(std::ceil(inhoud + RAND));
}

// The paper: straight sides, 39 teeth of 24 along the top and the bottom, their tips 12
// outside the straight edge.
QPainterPath papier(int h)
{
    QPainterPath p;
    p.moveTo(PAPIER_L, RAND);
    for (double x = PAPIER_L; x < PAPIER_R;) {
        // The tip lies half a tooth along, which equals the tooth's height, so 12 serves for both
        // directions. The first tooth goes from (72, 72) up to (84, 60) and back down to (96, 72).
        p.lineTo(x + TAND_HOOGTE, RAND - TAND_HOOGTE);
        x += TAND;
        p.lineTo(std::min(x, PAPIER_R), RAND);
    }
    p.lineTo(PAPIER_R, h - RAND);
    for (double x = PAPIER_R; x > PAPIER_L;) {
        p.lineTo(x - TAND_HOOGTE, h - RAND + TAND_HOOGTE);
        x -= TAND;
        p.lineTo(std::max(x, PAPIER_L), h - RAND);
    }
    p.closeSubpath();
    return p;
}

} // namespace

LinuxStrokiePrent::LinuxStrokiePrent()
{
    m_poel.setObjectName(QStringLiteral("strokie"));
    // One thread, so pictures are drawn in the order in which they were asked for.
    m_poel.setMaxThreadCount(1);
}

LinuxStrokiePrent::~LinuxStrokiePrent()
{
    m_poel.waitForDone();
}

LinuxStrokiePrent::Maat LinuxStrokiePrent::meet(const Strokie &strokie)
{
    // The payment lines' widths decide how many rows they take.
    Verwe v;
    v.berei();
    Maat m{0, MAKS_ITEMS, strokie.mense.size()};
    const auto lengte = [&] {
        // The language may be fixed here: translated texts take one row each in either language,
        // and the payment lines, which do wrap, are not translated.
        return hoogte(Uitleg(strokie, Taal::AF, m.itemGrens, m.mensGrens, v, nullptr, nullptr).loop());
    };
    int h = lengte();
    if (h > MAKS_HOOGTE) {
        m.itemGrens = 0;
        h = lengte();
    }
    // Measured anew at each step, because the first person dropped brings in the "more people"
    // row. That row takes 16 + 36 + 8 = 60, just what a person without items takes (6 + 44 + 10),
    // so height is gained only from the second one on.
    while (h > MAKS_HOOGTE && m.mensGrens > 1) {
        --m.mensGrens;
        h = lengte();
    }
    // Bounds the image even when one person and many payment lines still measure more.
    m.hoogte = std::min(h, MAKS_HOOGTE);
    return m;
}

QImage LinuxStrokiePrent::prent(const Strokie &strokie, Taal taal, QList<Ry> *rye)
{
    const Maat m = meet(strokie);
    // Four bytes a pixel: at the full 9000 rows that is 1080 × 9000 × 4, about 39 MB, so the
    // allocation can fail and is checked. kodeerPng takes this format without converting it.
    QImage beeld(BREEDTE, m.hoogte, QImage::Format_RGB32);
    if (beeld.isNull())
        return beeld;
    beeld.fill(ROOI);
    Verwe v;
    v.berei();
    QPainter p(&beeld);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.fillPath(papier(m.hoogte), QColor(PAPIER));
    Uitleg(strokie, taal, m.itemGrens, m.mensGrens, v, &p, rye).loop();
    // The painter must let go of the image before it is returned.
    p.end();
    return beeld;
}

std::optional<QByteArray> LinuxStrokiePrent::png(const Strokie &strokie, Taal taal)
{
    const QImage beeld = prent(strokie, taal);
    if (beeld.isNull())
        return std::nullopt;
    std::optional<QByteArray> grepe = kodeerPng(beeld);
    if (!grepe)
        qCWarning(lcStrokiePrent) << "PNG encoding failed";
    return grepe;
}

void LinuxStrokiePrent::teken(Strokie strokie, Taal taal, QObject *konteks, Klaar klaar)
{
    QPointer<QObject> ontvanger(konteks);
    m_poel.start(oorhandig::werk([strokie = std::move(strokie), taal, ontvanger, klaar = std::move(klaar)]() mutable {
        // Stays empty when png fails or throws and is posted all the same, so klaar hears of a
        // failure too.
        std::optional<QByteArray> uit;
        try {
            uit = png(strokie, taal);
        } catch (const std::exception &e) {
            qCWarning(lcStrokiePrent) << "receipt picture failed:" << e.what();
        }
        // The application object outlives this pool (its owner is destroyed first); the
        // receiver is checked on the main thread, where it lives.
        oorhandig::gee();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [ontvanger, klaar = std::move(klaar), uit = std::move(uit)]() mutable {
                oorhandig::neem();
                if (ontvanger)
                    klaar(std::move(uit));
            },
            Qt::QueuedConnection);
    }));
}

} // namespace brenvala::linux_host
