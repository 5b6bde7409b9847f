/*
 * Keeps a string equal to the texts on show inside an item by listening to its whole subtree. A
 * relevant signal from there leads to a full reread, which drops the old connections, connects to
 * the tree as it stands now and works the name out again.
 */
#include "ui/kit/InhoudNaam.h"

#include "ui/kit/ItemBoom.h"
#include "ui/kit/Spraak.h"

#include <QMetaMethod>

namespace brenvala::ui::kit {

InhoudNaam::InhoudNaam(QObject *parent) : QObject(parent) {}

void InhoudNaam::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    m_item = item;
    emit itemChanged();
    lees();
}

void InhoudNaam::lees()
{
    // Without this, rereads would pile up duplicate connections and go on listening to items that
    // have left the tree.
    for (const QMetaObject::Connection &c : std::as_const(m_verbindings))
        disconnect(c);
    m_verbindings.clear();
    if (m_item)
        volg(m_item);
    const QString naam = m_item ? sonderEmoji(sigbareTekste(m_item)) : QString();
    if (naam != m_naam) {
        m_naam = naam;
        emit naamChanged();
    }
}

void InhoudNaam::volg(QQuickItem *item)
{
    // Each signal that can change what shows: the item's own text and font (an icon's
    // glyph says nothing), whether it shows, and which children it has.
    static const QList<QByteArray> seine{"textChanged", "fontChanged", "visibleChanged", "childrenChanged"};
    // Signals are matched by name at run time, so the slot must be a QMetaMethod too; renaming
    // herlees breaks this lookup without a compile error.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("herlees()"));
    const QMetaObject *meta = item->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal && seine.contains(m.name()))
            m_verbindings << connect(item, m, this, slot);
    }
    // Hidden children are followed too: their visibleChanged is what brings their text into the
    // name.
    const QList<QQuickItem *> kinders = item->childItems();
    for (QQuickItem *kind : kinders)
        volg(kind);
}

void InhoudNaam::herlees()
{
    lees();
}

} // namespace brenvala::ui::kit
