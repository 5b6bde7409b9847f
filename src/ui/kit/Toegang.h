#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace brenvala::ui {

// The accessibility of the kit's press buttons (Drukknop and all built on it) and its
// slider (Skuifbalk), which Qt Quick 6.4's own interface reports wrongly: a disabled
// button as enabled, every button's press twice, a toggle that does nothing, a slider's
// range from properties it does not have. An item takes this interface when its type
// declares `toegangSoort` (Knop or Skuif); the rest keep Qt Quick's.
//
// From QML, `Toegang` sends the change events the interface cannot see for itself, and
// hides what lies under an open panel: a window's interface leaves out its children that
// lie in a hidden item.
class Toegang : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Soort { Knop = 1, Skuif = 2 };
    Q_ENUM(Soort)

    explicit Toegang(QObject *parent);
    static Toegang *instance();
    static Toegang *create(QQmlEngine *, QJSEngine *);

    // Puts the interface in front of Qt Quick's; once per process is enough, more is harmless.
    static void installeer();

    // Takes `item` and all in it out of its window's accessibility tree, or puts it back.
    Q_INVOKABLE void verberg(QQuickItem *item, bool verborge);
    // Whether `item` lies in (or is) a hidden item.
    bool isVerborge(const QQuickItem *item) const;

    // The slider's value changed.
    Q_INVOKABLE void meldWaarde(QQuickItem *item);
    // A button became enabled or disabled.
    Q_INVOKABLE void meldAan(QQuickItem *item);

signals:
    // Each change sent, also where no screen reader listens (QAccessible then drops it).
    void gemeld(QObject *item, int gebeurtenis, const QVariant &waarde);

private:
    QList<QPointer<QQuickItem>> m_verborge;
};

} // namespace brenvala::ui
