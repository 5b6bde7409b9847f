#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace brenvala::ui::kit {

// The texts shown inside `item` (itself included), depth first, joined by spaces: every
// visible item with a non-empty `text` and a `font` not of the icon font.
QString sigbareTekste(const QQuickItem *item);

// Walks of an item and what lies around it, for the kit's helpers in Kit.qml: they ask
// any item for what it may have (a text, a page), which the QML compiler cannot type.
class ItemBoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Counts changes of the choices within groups (a choice made, shown, hidden, enabled,
    // made or gone): the bindings that ask isKeuseTabStop pass it, so they follow them.
    Q_PROPERTY(int keuseWeergawe READ keuseWeergawe NOTIFY keuseWeergaweChanged FINAL)

public:
    static ItemBoom *create(QQmlEngine *, QJSEngine *);

    // Scrolls every page (Flickable) around `item` so that it shows, with a margin.
    Q_INVOKABLE void wysInBlad(QQuickItem *item) const;

    // A group of choices (buttons with `keuseLid` true and the same `groep`) is one Tab
    // stop: the choice that is on, else the first on show.
    int keuseWeergawe() const { return m_keuseWeergawe; }
    Q_INVOKABLE void keuseVerander();
    Q_INVOKABLE bool isKeuseTabStop(QQuickItem *lid, int weergawe) const;
    // Moves the focus `stap` choices on within the group of `lid` (round), and makes it.
    Q_INVOKABLE void skuifKeuse(QQuickItem *lid, int stap) const;

signals:
    void keuseWeergaweChanged();

private:
    int m_keuseWeergawe = 0;
};

} // namespace brenvala::ui::kit
