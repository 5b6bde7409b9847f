#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace brenvala::ui {

// Walks of an item and what lies around it, for the kit's helpers in Kit.qml: they ask
// any item for what it may have (a text, a page), which the QML compiler cannot type.
class ItemBoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ItemBoom *create(QQmlEngine *, QJSEngine *);

    // The texts shown inside `item` (itself included), depth first, joined by spaces:
    // every visible item with a non-empty `text` and a `font` not of `ikoonFamilie`.
    Q_INVOKABLE QString tekste(QQuickItem *item, const QString &ikoonFamilie) const;
    // Scrolls every page (Flickable) around `item` so that it shows, with a margin.
    Q_INVOKABLE void wysInBlad(QQuickItem *item) const;
};

} // namespace brenvala::ui
