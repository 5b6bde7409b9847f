/*
 * Places the visible children of a row in lines that wrap at its width, letting weighted children
 * share the room the others leave. Changes to children, settings or width ask for a polish;
 * `updatePolish` then measures, lets `vloei` work out the places, and writes widths, positions and
 * the implicit size. When `minPlek` is set, lines also break after `m_perRy` children and a short
 * last line can be filled up with empty places. `m_besig` marks the running pass, so its own
 * writes do not ask for another.
 */
#include "ui/kit/AanpasRy.h"

#include "ui/kit/TemaStaat.h"

#include <QGuiApplication>
#include <QQmlProperty>

#include <algorithm>

namespace brenvala::ui::kit {

void AanpasRyGewig::setGewig(double gewig)
{
    if (gewig == m_gewig)
        return;
    m_gewig = gewig;
    emit gewigChanged();
    if (auto *item = qobject_cast<QQuickItem *>(parent()); item && item->parentItem())
        item->parentItem()->polish();
}

namespace aanpasry {

QList<VloeiPlek> vloei(const QList<double> &breedtes, const QList<double> &gewigte, double w, double spasie, int perLyn)
{
    QList<VloeiPlek> plekke(breedtes.size());
    qsizetype begin = 0;
    int lyn = 0;
    while (begin < breedtes.size()) {
        // Gather one line.
        qsizetype einde = begin;
        double breedte = 0;
        while (einde < breedtes.size()) {
            const qsizetype hier = einde - begin;
            if (perLyn > 0 && hier == perLyn)
                break;
            const double nodig = (hier == 0 ? 0 : breedte + spasie) + breedtes[einde];
            // The first child of a line is taken however wide it is; otherwise the line would stay
            // empty and the outer loop would never end.
            if (hier > 0 && nodig > w)
                break;
            breedte = nodig;
            ++einde;
        }
        // Weighted children share what the others and the gaps leave.
        double vas = spasie * double(einde - begin - 1);
        double gewig = 0;
        for (qsizetype i = begin; i < einde; ++i) {
            if (gewigte[i] > 0)
                gewig += gewigte[i];
            else
                vas += breedtes[i];
        }
        const double oor = std::max(0.0, w - vas);
        double x = 0;
        for (qsizetype i = begin; i < einde; ++i) {
            // With `w` 110, gaps of 20 in total and a fixed child of 30, weights 1 and 2 share 60
            // as 20 and 40.
            const double b = gewigte[i] > 0 ? oor * gewigte[i] / gewig : breedtes[i];
            plekke[i] = {x, lyn, b};
            x += b + spasie;
        }
        begin = einde;
        ++lyn;
    }
    return plekke;
}

int vullers(bool minPlek, int perRy, int hoeveel)
{
    if (!minPlek || hoeveel < 1 || perRy < 2)
        return 0;
    // Four children at three a line leave one on the last, so 3 - 1 = 2 fillers; the outer
    // remainder turns 3 into 0 when the last line is full.
    return (perRy - hoeveel % perRy) % perRy;
}

} // namespace aanpasry

AanpasRy::AanpasRy(QQuickItem *parent) : QQuickItem(parent)
{
    connect(TemaStaat::instance(), &TemaStaat::minPlekChanged, this, &AanpasRy::herbereken);
}

AanpasRy::~AanpasRy()
{
    // QQuickItem's destructor still lets the children go, and each then reports that it is
    // hidden; by then only the base of this row is left to receive it.
    for (QQuickItem *kind : childItems())
        disconnect(kind, nullptr, this, nullptr);
}

AanpasRyGewig *AanpasRy::qmlAttachedProperties(QObject *object)
{
    return new AanpasRyGewig(object);
}

void AanpasRy::setSpasie(double spasie)
{
    if (spasie == m_spasie)
        return;
    m_spasie = spasie;
    emit uitlegChanged();
    polish();
}

void AanpasRy::setPerRy(int perRy)
{
    if (perRy == m_perRy)
        return;
    m_perRy = perRy;
    emit uitlegChanged();
    polish();
}

void AanpasRy::setHoeveel(int hoeveel)
{
    if (hoeveel == m_hoeveel)
        return;
    m_hoeveel = hoeveel;
    emit uitlegChanged();
    polish();
}

void AanpasRy::setVolBreedte(bool vol)
{
    if (vol == m_volBreedte)
        return;
    m_volBreedte = vol;
    emit uitlegChanged();
    volgOuer();
}

void AanpasRy::herbereken()
{
    if (!m_besig)
        polish();
}

void AanpasRy::volgOuer()
{
    if (m_ouer)
        disconnect(m_ouer, nullptr, this, nullptr);
    m_ouer = parentItem();
    if (!m_ouer || !m_volBreedte)
        return;
    const auto pas = [this] {
        if (m_ouer && m_volBreedte)
            setWidth(m_ouer->width());
    };
    connect(m_ouer, &QQuickItem::widthChanged, this, pas);
    // The signal covers later changes only, so the present width is taken over at once.
    pas();
}

void AanpasRy::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged) {
        volgOuer();
    } else if (change == ItemChildAddedChange && data.item) {
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &AanpasRy::herbereken);
        connect(data.item, &QQuickItem::widthChanged, this, &AanpasRy::herbereken);
        connect(data.item, &QQuickItem::heightChanged, this, &AanpasRy::herbereken);
        connect(data.item, &QQuickItem::visibleChanged, this, &AanpasRy::herbereken);
        polish();
    } else if (change == ItemChildRemovedChange && data.item) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
}

void AanpasRy::geometryChange(const QRectF &nuut, const QRectF &oud)
{
    QQuickItem::geometryChange(nuut, oud);
    // Height does not affect the flow, so a height that follows the implicit height set by
    // `updatePolish` asks for no new pass.
    if (nuut.width() != oud.width())
        polish();
}

void AanpasRy::updatePolish()
{
    m_besig = true;
    const bool min = TemaStaat::instance()->minPlek();
    QList<QQuickItem *> kinders;
    QList<double> breedtes;
    QList<double> gewigte;
    for (QQuickItem *kind : childItems()) {
        if (!kind->isVisible())
            continue;
        auto *aangeheg = qobject_cast<AanpasRyGewig *>(qmlAttachedPropertiesObject<AanpasRy>(kind, false));
        const double gewig = aangeheg ? aangeheg->gewig() : 0;
        kinders.append(kind);
        // A weighted child's width is the result of the last pass, so its implicit width is
        // measured instead; otherwise each layout would feed on the one before.
        breedtes.append(gewig > 0 ? kind->implicitWidth() : kind->width());
        gewigte.append(gewig);
    }
    // Fillers come after the real children, so indexes below `kinders.size()` match in all the
    // lists. At `w` 320, gaps of 10 and three equal weights a line, a fourth child gets 100
    // instead of the whole 320.
    for (int i = aanpasry::vullers(min, m_perRy, m_hoeveel); i > 0; --i) {
        breedtes.append(0);
        gewigte.append(1);
    }

    const double w = width();
    const auto plekke = aanpasry::vloei(breedtes, gewigte, w, m_spasie, min ? std::max(1, m_perRy) : 0);
    const bool regsNaLinks = QGuiApplication::layoutDirection() == Qt::RightToLeft;

    // Sizes first (a weighted child's height can follow its width), then the lines.
    for (qsizetype i = 0; i < kinders.size(); ++i) {
        if (gewigte[i] > 0)
            QQmlProperty(kinders[i], QStringLiteral("width")).write(plekke[i].breedte);
    }
    QList<double> lynHoogtes;
    for (qsizetype i = 0; i < plekke.size(); ++i) {
        if (plekke[i].lyn >= lynHoogtes.size())
            lynHoogtes.append(0);
        if (i < kinders.size())
            lynHoogtes[plekke[i].lyn] = std::max(lynHoogtes[plekke[i].lyn], kinders[i]->height());
    }
    QList<double> lynY;
    double y = 0;
    for (double h : std::as_const(lynHoogtes)) {
        lynY.append(y);
        y += h + m_spasie;
    }
    for (qsizetype i = 0; i < kinders.size(); ++i) {
        const VloeiPlek &p = plekke[i];
        // Mirrored within the row: at `w` 100, a child 30 wide at 0 goes to 70.
        const double x = regsNaLinks ? w - p.x - p.breedte : p.x;
        kinders[i]->setPosition({x, lynY[p.lyn]});
    }

    double natuurlik = 0;
    for (qsizetype i = 0; i < kinders.size(); ++i)
        natuurlik += (i ? m_spasie : 0) + breedtes[i];
    // This is the width of all visible children on one line, so it does not change with the
    // wrapping.
    setImplicitWidth(natuurlik);
    // `y` includes a gap after the last line: heights 20 and 30 with a gap of 8 give 66, and less
    // 8 that is 58.
    setImplicitHeight(lynHoogtes.isEmpty() ? 0 : y - m_spasie);
    m_besig = false;
    // The flag is down before the signal goes out, so a handler that resizes a child gets a new
    // pass.
    if (lynHoogtes.size() != m_lyne) {
        m_lyne = int(lynHoogtes.size());
        emit lyneChanged();
    }
}

} // namespace brenvala::ui::kit
