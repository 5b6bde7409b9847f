/*
 * Lays out two items side by side, or the second below the first when the width is too small.
 * Changes of size, text, font or spacing only ask for a polish; the work is done there, in plaas,
 * which sets widths, reads back the heights that follow, and then sets positions and the implicit
 * size. A flag keeps the changes it causes itself from asking for another round.
 */
#include "ui/kit/NaamEnBedrag.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMetaMethod>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace brenvala::ui::kit {

namespace naamenbedrag {

bool deelLyn(double w, double s, double a, double nMax, double nMin)
{
    const double r = w - s - a;
    if (r < 1)
        return false;
    if (nMax <= r)
        return true;
    // With w = 200, s = 8 and a = 100 the room is 92, above the limit of 90, so a name of 150 may
    // wrap beside the amount if its widest part is at most 92. With a = 110 the room is 82 and the
    // amount goes below.
    return nMin <= r && static_cast<float>(0.45f * static_cast<float>(w)) <= static_cast<float>(r);
}

} // namespace naamenbedrag

namespace {

// The widest piece of a text between two line-break opportunities, trailing blanks
// left out (they hang at a line's end).
double langsteWoord(const QString &teks, const QFont &font)
{
    const QFontMetricsF maat(font);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, teks);
    double langste = 0;
    qsizetype begin = 0;
    while (begin < teks.size()) {
        qsizetype einde = finder.toNextBoundary();
        // A negative result means there is no further boundary; taking the end of the text closes
        // the last piece and ends the loop.
        if (einde < 0)
            einde = teks.size();
        qsizetype sny = einde;
        while (sny > begin && teks.at(sny - 1).isSpace())
            --sny;
        langste = std::max(langste, maat.horizontalAdvance(teks.mid(begin, sny - begin)));
        begin = einde;
    }
    // Rounded up so that the word is not granted a fraction of a pixel less than it needs.
    return std::ceil(langste);
}

} // namespace

NaamEnBedrag::NaamEnBedrag(QQuickItem *parent) : QQuickItem(parent) {}

void NaamEnBedrag::setSpasie(double spasie)
{
    if (spasie == m_spasie)
        return;
    m_spasie = spasie;
    emit spasieChanged();
    polish();
}

void NaamEnBedrag::setNaam(QQuickItem *naam)
{
    if (naam == m_naam)
        return;
    // Cuts only the connections to this object; others listening to the old item keep theirs.
    if (m_naam)
        m_naam->disconnect(this);
    m_naam = naam;
    volg(naam);
    emit naamChanged();
    polish();
}

void NaamEnBedrag::setBedrag(QQuickItem *bedrag)
{
    if (bedrag == m_bedrag)
        return;
    if (m_bedrag)
        m_bedrag->disconnect(this);
    m_bedrag = bedrag;
    volg(bedrag);
    emit bedragChanged();
    polish();
}

void NaamEnBedrag::volg(QQuickItem *item)
{
    if (!item)
        return;
    // plaas sets positions in this item's coordinates, so the item has to be its child.
    item->setParentItem(this);
    connect(item, &QQuickItem::implicitWidthChanged, this, &NaamEnBedrag::herbereken);
    connect(item, &QQuickItem::implicitHeightChanged, this, &NaamEnBedrag::herbereken);
    connect(item, &QQuickItem::heightChanged, this, &NaamEnBedrag::herbereken);
    // A text whose words change can change its widest word without its width.
    const QMetaObject *meta = item->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("herbereken()"));
    for (const char *sein : {"textChanged(QString)", "fontChanged(QFont)"}) {
        // Items that are not texts may lack these signals and are then followed by size alone.
        const int i = meta->indexOfSignal(sein);
        if (i >= 0)
            connect(item, meta->method(i), this, slot);
    }
}

void NaamEnBedrag::herbereken()
{
    // Setting widths in plaas makes the children signal at once; without this check each layout
    // would ask for the next.
    if (!m_besig)
        polish();
}

double NaamEnBedrag::minIntrinsiek(QQuickItem *item)
{
    if (!item)
        return 0;
    // An item's own `minBreedte` goes before the other rules; the variant is invalid when there is
    // no such property.
    const QVariant eie = item->property("minBreedte");
    if (eie.isValid())
        return eie.toDouble();
    // wrapMode 0 is NoWrap: such a text cannot break, so its full implicit width counts. The
    // minimum keeps the rounded-up word from exceeding that width.
    if (item->inherits("QQuickText") && item->property("wrapMode").toInt() != 0)
        return std::min(item->implicitWidth(),
                        langsteWoord(item->property("text").toString(), item->property("font").value<QFont>()));
    return item->implicitWidth();
}

void NaamEnBedrag::geometryChange(const QRectF &nuut, const QRectF &oud)
{
    QQuickItem::geometryChange(nuut, oud);
    // The height is a result of the layout, so only a new width calls for another one.
    if (nuut.width() != oud.width())
        polish();
}

void NaamEnBedrag::updatePolish()
{
    plaas();
}

void NaamEnBedrag::plaas()
{
    m_besig = true;
    const double s = std::round(m_spasie);
    const double nMax = m_naam ? m_naam->implicitWidth() : 0;
    const double aNatuurlik = m_bedrag ? m_bedrag->implicitWidth() : 0;
    // The width must be set before the height is read, as a wrapping text gets its height from its
    // width. A missing item counts as height 0.
    const auto meet = [](QQuickItem *item, double breedte) {
        if (!item)
            return 0.0;
        item->setWidth(breedte);
        return item->height();
    };

    setImplicitWidth(nMax + s + aNatuurlik);
    bool saam = true;
    double h = 0;
    // True only when a width was given from outside; otherwise width() would just echo the
    // implicit width set above.
    if (widthValid()) {
        const double w = width();
        // An amount wider than the row is cut to it. For w = 80 and a natural width of 100, a is
        // 80, the room is negative and the two are stacked.
        const double a = std::min(aNatuurlik, w);
        const double hb = meet(m_bedrag, a);
        saam = naamenbedrag::deelLyn(w, s, a, nMax, minIntrinsiek(m_naam));
        if (saam) {
            const double hn = meet(m_naam, std::min(nMax, w - s - a));
            h = std::max(hn, hb);
            // The lower of the two is centred on the higher, rounded down to a whole pixel:
            // heights 20 and 41 give 10.
            if (m_naam)
                m_naam->setPosition({0, std::floor((h - hn) / 2)});
            if (m_bedrag)
                m_bedrag->setPosition({w - a, std::floor((h - hb) / 2)});
        } else {
            // On a line of its own the name may use the whole width; the amount keeps to the right
            // edge below it.
            const double hn = meet(m_naam, std::min(nMax, w));
            h = hn + hb;
            if (m_naam)
                m_naam->setPosition({0, 0});
            if (m_bedrag)
                m_bedrag->setPosition({w - a, hn});
        }
    } else {
        const double hn = meet(m_naam, nMax);
        const double hb = meet(m_bedrag, aNatuurlik);
        h = std::max(hn, hb);
        if (m_naam)
            m_naam->setPosition({0, std::floor((h - hn) / 2)});
        if (m_bedrag)
            m_bedrag->setPosition({nMax + s, std::floor((h - hb) / 2)});
    }
    setImplicitHeight(h);
    // Lowered before saamChanged goes out, so that changes made by its handlers can ask for a
    // polish again.
    m_besig = false;
    if (saam != m_saam) {
        m_saam = saam;
        emit saamChanged();
    }
}

} // namespace brenvala::ui::kit
