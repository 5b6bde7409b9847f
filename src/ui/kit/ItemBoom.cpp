/*
 * Walks the item tree by looking up properties at run time, so it can deal with items whose type
 * it does not know. One walk gathers texts, one scrolls the pages around an item, and one collects
 * a choice group, from which both the Tab stop and the next choice are worked out. A group is
 * collected anew on each question; only a change counter is stored.
 */
#include "ui/kit/ItemBoom.h"

#include <QFont>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

namespace brenvala::ui::kit {

namespace {

bool het(const QObject *o, const char *eienskap)
{
    return o->metaObject()->indexOfProperty(eienskap) >= 0;
}

void versamel(const QQuickItem *item, const QString &ikoonFamilie, QStringList &dele)
{
    if (!item->isVisible())
        return;
    if (het(item, "text") && het(item, "font")) {
        const QVariant teks = item->property("text");
        // The type check passes over items whose `text` is something other than a string.
        if (teks.metaType() == QMetaType::fromType<QString>() && !teks.toString().isEmpty()
            && item->property("font").value<QFont>().family() != ikoonFamilie)
            dele << teks.toString();
    }
    for (const QQuickItem *kind : item->childItems())
        versamel(kind, ikoonFamilie, dele);
}

// The choices of the group `groep` on show and enabled, in the order of the tree; a
// choice's own children are not searched.
void keuses(const QQuickItem *item, const QQuickItem *groep, QList<QQuickItem *> &uit)
{
    for (QQuickItem *k : item->childItems()) {
        // A matching choice that is hidden or disabled is left out together with its children,
        // while a choice of another group is searched like any other item.
        if (k->property("keuseLid").toBool() && k->property("groep").value<QQuickItem *>() == groep) {
            if (k->isVisible() && k->isEnabled())
                uit << k;
        } else {
            keuses(k, groep, uit);
        }
    }
}

QList<QQuickItem *> groepVan(const QQuickItem *lid)
{
    QList<QQuickItem *> uit;
    if (const auto *groep = lid->property("groep").value<QQuickItem *>())
        keuses(groep, groep, uit);
    return uit;
}

} // namespace

ItemBoom *ItemBoom::create(QQmlEngine *, QJSEngine *)
{
    return new ItemBoom;
}

QString sigbareTekste(const QQuickItem *item)
{
    // The family of the icon font (Kit.ikone), whose glyphs are pictures.
    static const QString ikone = QStringLiteral("Material Icons");
    QStringList dele;
    if (item)
        versamel(item, ikone, dele);
    return dele.join(u' ');
}

void ItemBoom::wysInBlad(QQuickItem *item) const
{
    if (!item)
        return;
    // Positioners that just gained a child place it on the next frame: place them now,
    // innermost first, so the positions below are the ones about to be drawn.
    for (QQuickItem *k = item->parentItem(); k; k = k->parentItem()) {
        if (k->metaObject()->indexOfMethod("forceLayout()") >= 0)
            QMetaObject::invokeMethod(k, "forceLayout");
    }
    QQuickItem *doel = item;
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        // These three properties together mark a page; other ancestors are passed by.
        if (!het(p, "contentY") || !het(p, "contentItem") || !het(p, "flicking"))
            continue;
        auto *inhoud = p->property("contentItem").value<QQuickItem *>();
        if (!inhoud)
            continue;
        // Both edges get a margin of 12; the 24 makes up for the 12 already taken off the top. An
        // item at 500 with height 40 gives 488 and 552, so a page 300 high at contentY 0 scrolls
        // to 252, if its content is long enough.
        const double bo = doel->mapToItem(inhoud, QPointF(0, 0)).y() - 12;
        const double onder = bo + doel->height() + 24;
        const double y = p->property("contentY").toDouble();
        const double maks = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
        if (bo < y)
            p->setProperty("contentY", std::max(0.0, std::min(maks, bo)));
        else if (onder > y + p->height())
            p->setProperty("contentY", std::max(0.0, std::min(maks, onder - p->height())));
        // From here on, the outer pages have to bring this page into view instead of the item
        // itself.
        doel = p;
    }
}

void ItemBoom::keuseVerander()
{
    ++m_keuseWeergawe;
    emit keuseWeergaweChanged();
}

bool ItemBoom::isKeuseTabStop(QQuickItem *lid, int) const
{
    if (!lid)
        return false;
    const QList<QQuickItem *> lede = groepVan(lid);
    for (QQuickItem *k : lede) {
        if (k->property("keuseAan").toBool())
            return k == lid;
    }
    // With no choice on, the first takes the stop. An empty list, as for an item without a group,
    // leaves the item a stop of its own.
    return lede.isEmpty() || lede.first() == lid;
}

void ItemBoom::skuifKeuse(QQuickItem *lid, int stap) const
{
    if (!lid)
        return;
    const QList<QQuickItem *> lede = groepVan(lid);
    const auto i = lede.indexOf(lid);
    const auto n = lede.size();
    // A choice that is itself hidden or disabled is not in the list, so nothing moves from it.
    if (i < 0 || n < 2)
        return;
    // The second modulo keeps a negative step in range: with n = 3, i = 0 and stap = -1, -1
    // becomes 2, the last choice.
    QQuickItem *volgende = lede[((i + stap) % n + n) % n];
    volgende->forceActiveFocus(Qt::TabFocusReason);
    QMetaObject::invokeMethod(volgende, "druk");
}

} // namespace brenvala::ui::kit
