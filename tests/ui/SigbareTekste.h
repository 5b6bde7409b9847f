#pragma once

#include <QByteArray>
#include <QQuickItem>
#include <QStringList>

namespace brenvala::test {

// The texts a user sees inside `item`, top to bottom: visible, not faded out. With `velde`
// also what the text fields and text areas hold.
inline QStringList sigbareTekste(QQuickItem *item, bool velde = true)
{
    QStringList uit;
    if (!item || !item->isVisible() || item->opacity() == 0)
        return uit;
    // A kit text (Teks, Byskrif…) is a Text by inheritance; fields and areas by their class.
    const bool teks = item->inherits("QQuickText")
        || (velde && QByteArray(item->metaObject()->className()).startsWith("QQuickText"));
    if (teks) {
        const QString t = item->property("text").toString();
        if (!t.isEmpty())
            uit << t;
    }
    for (QQuickItem *kind : item->childItems())
        uit << sigbareTekste(kind, velde);
    return uit;
}

} // namespace brenvala::test
