/*
 * Builds the accessibility tree of the kit's controls and their windows. installeer registers a
 * factory that answers for windows and for items with a `toegangSoort` property, and leaves the
 * rest to other factories. The window's interface finds its children by walking the item tree,
 * skipping what Toegang has on its hidden list; a control's interface reads its item's properties
 * at each question and acts by calling the item's methods by name. The same Toegang object tells
 * assistive tools when the hidden list, a value or the enabled state changes.
 */
#include "ui/kit/Toegang.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleValueInterface>
#include <QGuiApplication>
#include <QMetaType>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace brenvala::ui {

namespace {

// The item's `Accessible` attached object, once any of its properties is set. Its
// class is Qt Quick's own; the QML type system knows it by name.
QObject *aangeheg(const QQuickItem *item)
{
    // Looked up once, on the first call; if the name is not known to the type system then, no item
    // counts as having the object.
    static const QMetaObject *const klas = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!klas || !item)
        return nullptr;
    auto *it = const_cast<QQuickItem *>(item);
    // The `false` asks for an existing object only. Creating one here would make every item that
    // is merely looked at count as accessible, in parent() and versamel alike.
    return qmlAttachedPropertiesObject(it, qmlAttachedPropertiesFunction(it, klas), false);
}

// A leaf of the tree: a press button (with the role the QML gives, Button, CheckBox or
// RadioButton) or a slider. Its names, role and check state come from the attached
// object; enabled, visible, focus and pressed from the item itself.
class KitToegang final : public QAccessibleObject,
                         public QAccessibleActionInterface,
                         public QAccessibleValueInterface
{
public:
    explicit KitToegang(QQuickItem *item) : QAccessibleObject(item) {}

    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }
    // Read each time: the interface may be made while the item is still being built.
    Toegang::Soort soort() const
    {
        return item()->property("toegangSoort").toInt() == Toegang::Skuif ? Toegang::Skuif : Toegang::Knop;
    }

    // The caller gets a bare void pointer, so each cast must name the exact base to point at the
    // right part of the object. Only a slider offers a value, and meldWaarde relies on that to
    // pass over buttons.
    void *interface_cast(QAccessible::InterfaceType tipe) override
    {
        if (tipe == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (tipe == QAccessible::ValueInterface && soort() == Toegang::Skuif)
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }

    QWindow *window() const override { return item()->window(); }

    QAccessibleInterface *parent() const override
    {
        QQuickWindow *venster = item()->window();
        QQuickItem *wortel = venster ? venster->contentItem() : nullptr;
        // Climbs to the nearest ancestor with an attached object. The content item itself is never
        // the answer: reaching it, or the top of a tree, means the window is the parent, or
        // nothing when there is no window.
        for (QQuickItem *p = item()->parentItem(); p; p = p->parentItem()) {
            if (p == wortel || !p->parentItem())
                return venster ? QAccessible::queryAccessibleInterface(venster) : nullptr;
            if (aangeheg(p))
                return QAccessible::queryAccessibleInterface(p);
        }
        return nullptr;
    }
    // No children, whatever items the control is made of; versamel does not look inside a listed
    // control either.
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QRect rect() const override
    {
        const QQuickItem *it = item();
        if (!it->window())
            return {};
        // Through the scene, so that scaling and moved ancestors count. Corner and size are
        // rounded apart: a scene corner of (10.4, 20.6) and a size of 99.5 by 40 become (10, 21)
        // and 100 by 40, before the window's place is added.
        const QRectF toneel = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
        return QRect(it->window()->mapToGlobal(toneel.topLeft().toPoint()), toneel.size().toSize());
    }

    QAccessible::Role role() const override
    {
        if (QObject *a = aangeheg(item())) {
            const int rol = a->property("role").toInt();
            // The attached object may exist only for a name, with no role given; the kind then
            // decides.
            if (rol != QAccessible::NoRole)
                return QAccessible::Role(rol);
        }
        return soort() == Toegang::Skuif ? QAccessible::Slider : QAccessible::Button;
    }

    QString text(QAccessible::Text wat) const override
    {
        QObject *a = aangeheg(item());
        switch (wat) {
        case QAccessible::Name:
            return a ? a->property("name").toString() : QString();
        case QAccessible::Description:
            return a ? a->property("description").toString() : QString();
        case QAccessible::Value:
            if (soort() == Toegang::Skuif) {
                const QString teks = item()->property("spraakWaarde").toString();
                // The control's own wording wins. Without it the scaled number is read: a value of
                // 0.5 with a factor of 100 gives "50".
                return teks.isEmpty() ? QString::number(currentValue().toDouble()) : teks;
            }
            return {};
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        const QQuickItem *it = item();
        QObject *a = aangeheg(it);
        QAccessible::State st;
        // isVisible already takes the ancestors into account, while opacity is the item's own.
        st.invisible = !it->window() || !it->window()->isVisible() || !it->isVisible() || qFuzzyIsNull(it->opacity());
        st.disabled = !it->isEnabled();
        st.focusable = it->isEnabled() && (it->activeFocusOnTab() || (a && a->property("focusable").toBool()));
        st.focused = it->hasActiveFocus();
        st.pressed = it->property("pressed").toBool();
        const QAccessible::Role r = role();
        // Only these two roles carry a check state, so a plain button is not read out as
        // unchecked.
        if (r == QAccessible::CheckBox || r == QAccessible::RadioButton) {
            st.checkable = true;
            st.checked = a && a->property("checked").toBool();
        }
        return st;
    }

    // One way to work each kind, none while disabled.
    QStringList actionNames() const override
    {
        if (!item()->isEnabled())
            return {};
        QStringList namme;
        // A check box names toggling first and pressing second, and doAction treats both alike. A
        // radio button has the press only.
        if (soort() == Toegang::Skuif)
            namme << increaseAction() << decreaseAction();
        else if (role() == QAccessible::CheckBox)
            namme << toggleAction() << pressAction();
        else
            namme << pressAction();
        if (state().focusable)
            namme << setFocusAction();
        return namme;
    }

    void doAction(const QString &aksie) override
    {
        QQuickItem *it = item();
        // Asked again here, since a tool may act on a list of names it fetched before the item was
        // disabled.
        if (!it->isEnabled())
            return;
        if (aksie == setFocusAction()) {
            it->forceActiveFocus(Qt::OtherFocusReason);
        } else if (soort() == Toegang::Skuif) {
            if (aksie == increaseAction() || aksie == decreaseAction())
                QMetaObject::invokeMethod(it, "stap", Q_ARG(int, aksie == increaseAction() ? 1 : -1));
        } else if (aksie == pressAction() || (aksie == toggleAction() && role() == QAccessible::CheckBox)) {
            // Methods called this way are matched by name and argument types at run time: the item
            // needs druk(), and a slider stap(int) and vra(double). Renaming one in the control
            // still compiles, but the action then does nothing.
            QMetaObject::invokeMethod(it, "druk");
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The slider in the units it is read in (`spraakFaktor` times its own).
    QVariant currentValue() const override { return item()->property("value").toDouble() * faktor(); }
    // The limits and the step use the same factor as the value, so they stay comparable: 0 to 1 in
    // steps of 0.05 with a factor of 100 reads as 0 to 100 in steps of 5.
    QVariant maximumValue() const override { return item()->property("to").toDouble() * faktor(); }
    QVariant minimumValue() const override { return item()->property("from").toDouble() * faktor(); }
    QVariant minimumStepSize() const override { return item()->property("stepSize").toDouble() * faktor(); }
    // As a drag would: the wanted value goes to the caller, who decides.
    void setCurrentValue(const QVariant &waarde) override
    {
        // Back to the slider's own units, so a wish for 30 with a factor of 100 asks for 0.3. A
        // zero factor has no way back and is refused.
        if (item()->isEnabled() && faktor() != 0)
            QMetaObject::invokeMethod(item(), "vra", Q_ARG(double, waarde.toDouble() / faktor()));
    }

private:
    double faktor() const
    {
        // An item without the property is read in its own units.
        const QVariant f = item()->property("spraakFaktor");
        return f.isValid() ? f.toDouble() : 1.0;
    }
};

// A window: the children Qt Quick lists for its content item, less those that lie in an
// item hidden with Toegang::verberg (the screen under an open panel).
class VensterToegang final : public QAccessibleObject
{
public:
    explicit VensterToegang(QQuickWindow *venster) : QAccessibleObject(venster) {}

    QQuickWindow *venster() const { return static_cast<QQuickWindow *>(object()); }
    QWindow *window() const override { return venster(); }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.active = QGuiApplication::focusWindow() == venster();
        st.invisible = !venster()->isVisible();
        return st;
    }
    QRect rect() const override { return venster()->geometry(); }
    QString text(QAccessible::Text wat) const override
    {
        return wat == QAccessible::Name ? venster()->title() : QString();
    }

    // The list is gathered anew at each call, so it follows the item tree without being told, but
    // an index holds only until the tree changes.
    int childCount() const override { return int(kinders().size()); }
    // value() gives null for an index out of range.
    QAccessibleInterface *child(int i) const override { return kinders().value(i); }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        return kind ? int(kinders().indexOf(const_cast<QAccessibleInterface *>(kind))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QAccessibleInterface *> k = kinders();
        // Backwards, because at equal z a later sibling is painted over an earlier one, and the
        // topmost should answer.
        for (qsizetype i = k.size() - 1; i >= 0; --i) {
            if (k[i]->rect().contains(x, y))
                return k[i];
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // Focus may sit on an inner item with no accessible object, so the nearest ancestor that
        // has one stands for it. Focus inside a hidden part is not reported, in step with the list
        // of children.
        for (QQuickItem *item = venster()->activeFocusItem(); item; item = item->parentItem()) {
            if (Toegang::instance()->isVerborge(item))
                return nullptr;
            if (aangeheg(item))
                return QAccessible::queryAccessibleInterface(item);
        }
        return nullptr;
    }

private:
    QList<QAccessibleInterface *> kinders() const
    {
        QList<QAccessibleInterface *> uit;
        if (QQuickItem *inhoud = venster()->contentItem())
            versamel(inhoud, uit);
        return uit;
    }
    // As Qt Quick lists them: the items with an accessible object that is not ignored,
    // and through the rest their children; nothing of a hidden item.
    static void versamel(const QQuickItem *item, QList<QAccessibleInterface *> &uit)
    {
        const Toegang *toegang = Toegang::instance();
        const QList<QQuickItem *> kinders = item->childItems();
        for (QQuickItem *kind : kinders) {
            // The whole branch is left out, not just the item.
            if (toegang->isVerborge(kind))
                continue;
            const QObject *a = aangeheg(kind);
            if (a && !a->property("ignored").toBool()) {
                // An item for which no factory has an answer is skipped together with its
                // children.
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(kind))
                    uit << iface;
            } else {
                // An ignored or plain item is only passed through: its accessible descendants
                // appear as children of the window.
                versamel(kind, uit);
            }
        }
    }
};

QAccessibleInterface *fabriek(const QString &klas, QObject *objek)
{
    // QAccessible asks by class name, from the object's own class upward. A null object fails the
    // cast, so className() is read only from a real window.
    if (auto *venster = qobject_cast<QQuickWindow *>(objek))
        return klas == QLatin1String(objek->metaObject()->className()) ? new VensterToegang(venster) : nullptr;
    // Only for the object's own class, so that this runs before Qt Quick's factory,
    // which answers for "QQuickItem" further up the chain.
    if (!objek || klas != QLatin1String(objek->metaObject()->className()))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(objek);
    if (!item)
        return nullptr;
    // Asked for while the item is still being built (its Accessible object announces
    // it): the property exists by then, its value maybe not yet.
    if (!item->property("toegangSoort").isValid())
        return nullptr;
    // QAccessible keeps the interface for the object and deletes it once the object is gone.
    return new KitToegang(item);
}

} // namespace

Toegang::Toegang(QObject *parent) : QObject(parent) {}

Toegang *Toegang::instance()
{
    static Toegang *const toegang = new Toegang(nullptr); // lives for the whole process
    return toegang;
}

Toegang *Toegang::create(QQmlEngine *, QJSEngine *)
{
    // The object holds the hidden list for the whole process, so no engine may delete it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void Toegang::installeer()
{
    // The static makes repeated calls harmless: the factory is installed once. It should be in
    // place before a window or control is first asked about, since QAccessible goes on using the
    // interface it got then.
    static const bool klaar = [] {
        QAccessible::installFactory(&fabriek);
        return true;
    }();
    (void)klaar;
}

void Toegang::verberg(QQuickItem *item, bool verborge)
{
    if (!item)
        return;
    // Clears entries of deleted items and any earlier entry of this one, so an item is listed at
    // most once. Hiding is therefore not counted: after two hides a single show brings the item
    // back.
    m_verborge.removeIf([item](const QPointer<QQuickItem> &p) { return !p || p == item; });
    if (verborge)
        m_verborge << item;
    if (QQuickWindow *venster = item->window()) {
        // The window's list of children depends on the hidden list, so tools are told to read it
        // again. An item outside a window changes the list without an event.
        QAccessibleEvent gebeurtenis(venster, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&gebeurtenis);
    }
}

bool Toegang::isVerborge(const QQuickItem *item) const
{
    // Hiding an item covers all that lies in it. Since `p` is not null inside the loop, an entry
    // whose item was deleted matches nothing.
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        for (const QPointer<QQuickItem> &v : m_verborge) {
            if (v == p)
                return true;
        }
    }
    return false;
}

void Toegang::meldWaarde(QQuickItem *item)
{
    if (!item)
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    // Buttons end here, having no value interface.
    if (!iface || !iface->valueInterface())
        return;
    // Read at this moment and in the spoken units, so the call belongs after the change of value.
    const QVariant waarde = iface->valueInterface()->currentValue();
    QAccessibleValueChangeEvent gebeurtenis(item, waarde);
    QAccessible::updateAccessibility(&gebeurtenis);
    emit gemeld(item, QAccessible::ValueChanged, waarde);
}

void Toegang::meldAan(QQuickItem *item)
{
    if (!item)
        return;
    // These flags name what changed, not the new state, which a tool reads from state(). Focusable
    // is among them because state() makes it depend on the item being enabled.
    QAccessible::State verander;
    verander.disabled = true;
    verander.focusable = true;
    QAccessibleStateChangeEvent gebeurtenis(item, verander);
    QAccessible::updateAccessibility(&gebeurtenis);
    // Carries the new disabled state, so the item must have been switched before this call.
    emit gemeld(item, QAccessible::StateChanged, !item->isEnabled());
}

} // namespace brenvala::ui
