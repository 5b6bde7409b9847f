#pragma once

#include <QByteArray>
#include <QQuickItem>
#include <QStringList>

namespace brenvala::test {

// Whether `item` shows a text: a Text (a kit text, Teks, Byskrif…, by inheritance) and,
// with `velde`, a text field or area (by their class).
inline bool isTeks(const QQuickItem *item, bool velde = true)
{
    return item->inherits("QQuickText")
        || (velde && QByteArray(item->metaObject()->className()).startsWith("QQuickText"));
}

// The texts a user sees inside `item`, top to bottom: visible, not faded out. With `velde`
// also what the text fields and text areas hold.
inline QStringList sigbareTekste(QQuickItem *item, bool velde = true)
{
    QStringList uit;
    if (!item || !item->isVisible() || item->opacity() == 0)
        return uit;
    if (isTeks(item, velde)) {
        const QString t = item->property("text").toString();
        if (!t.isEmpty())
            uit << t;
    }
    for (QQuickItem *kind : item->childItems())
        uit << sigbareTekste(kind, velde);
    return uit;
}

} // namespace brenvala::test
