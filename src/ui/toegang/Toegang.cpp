#include "ui/toegang/Toegang.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleValueInterface>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaType>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QtQml/qqml.h>

#include <algorithm>

namespace brenvala::ui::toegang {

namespace {

// The item's `Accessible` attached object, once any of its properties is set. Its
// class is Qt Quick's own; the QML type system knows it by name.
QObject *aangeheg(const QQuickItem *item)
{
    static const QMetaObject *const klas = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!klas || !item)
        return nullptr;
    auto *it = const_cast<QQuickItem *>(item);
    return qmlAttachedPropertiesObject(it, qmlAttachedPropertiesFunction(it, klas), false);
}

enum class Aard { Geen, Knop, Skuif, Veld, Teks, Dialoog, Houer };

// What the item is for a screen reader. A press button or slider of the kit declares
// `toegangSoort`; a popup's item is a dialog; an icon (a glyph of the icon font) is nothing.
Aard aardVan(const QQuickItem *item)
{
    const QVariant soort = item->property("toegangSoort");
    if (soort.isValid())
        return soort.toInt() == Toegang::Skuif ? Aard::Skuif : Aard::Knop;
    if (item->inherits("QQuickTextInput"))
        return Aard::Veld;
    if (item->inherits("QQuickPopupItem"))
        return Aard::Dialoog;
    if (item->inherits("QQuickText"))
        return item->property("font").value<QFont>().family() == QLatin1String("Material Icons") ? Aard::Geen
                                                                                                 : Aard::Teks;
    return aangeheg(item) ? Aard::Houer : Aard::Geen;
}

bool isBlaar(Aard a)
{
    return a == Aard::Knop || a == Aard::Skuif || a == Aard::Veld || a == Aard::Teks;
}

// The popup an item of a popup belongs to.
QObject *popupVan(const QQuickItem *item)
{
    return item->parent();
}

// The window an item shows in, or will show in: a closed popup's items lie in no window,
// but their popup belongs to the window of the item it is placed on.
QQuickWindow *vensterVan(const QQuickItem *item)
{
    if (QQuickWindow *venster = item->window())
        return venster;
    const QQuickItem *bo = item;
    while (bo->parentItem())
        bo = bo->parentItem();
    if (!bo->inherits("QQuickPopupItem") || !popupVan(bo))
        return nullptr;
    const auto *plek = popupVan(bo)->property("parent").value<QQuickItem *>();
    return plek && plek != bo ? vensterVan(plek) : nullptr;
}

// The text a static text shows, or its name where one is given.
QString teksNaam(const QQuickItem *item)
{
    if (QObject *a = aangeheg(item)) {
        QString naam = a->property("name").toString();
        if (!naam.isEmpty())
            return naam;
    }
    return item->property("text").toString();
}

// Whether the item is a node of the tree (rather than passing its children on).
bool isNode(const QQuickItem *item, Aard aard)
{
    if (aard == Aard::Geen)
        return false;
    if (QObject *a = aangeheg(item); a && a->property("ignored").toBool())
        return false;
    if (aard == Aard::Teks)
        return !teksNaam(item).trimmed().isEmpty();
    return true;
}

bool isNode(const QQuickItem *item)
{
    return isNode(item, aardVan(item));
}

// Whether the item lies outside what its window and every clipping item around it show.
bool buiteSig(const QQuickItem *item)
{
    const QQuickWindow *venster = item->window();
    if (!venster)
        return true;
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!r.intersects(QRectF(QPointF(0, 0), QSizeF(venster->size())))
        && !(r.isEmpty() && QRectF(QPointF(0, 0), QSizeF(venster->size())).contains(r.topLeft())))
        return true;
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->clip() && !r.intersects(p->mapRectToScene(QRectF(0, 0, p->width(), p->height()))))
            return true;
    }
    return false;
}

void versamel(const QQuickItem *item, QList<QAccessibleInterface *> &uit);
QQuickItem *moddaleDialoog(const QQuickWindow *venster);

bool binne(const QQuickItem *item, const QQuickItem *houer)
{
    for (; item; item = item->parentItem()) {
        if (item == houer)
            return true;
    }
    return false;
}

// Whether `item` lies under the modal dialog open in its window, or in a hidden item:
// out of the tree, and not showing to a reader that still holds it.
bool isWeg(const QQuickItem *item)
{
    if (Toegang::instance()->isVerborge(item))
        return true;
    const QQuickItem *dialoog = item->window() ? moddaleDialoog(item->window()) : nullptr;
    return dialoog && !binne(item, dialoog);
}

// The node on top at a point of the screen, of `kinders` in drawing order.
QAccessibleInterface *bo(const QList<QAccessibleInterface *> &kinders, int x, int y)
{
    for (qsizetype i = kinders.size() - 1; i >= 0; --i) {
        if (kinders[i]->rect().contains(x, y))
            return kinders[i];
    }
    return nullptr;
}

// The text of a text node: a field's content, a static text's words.
QString inhoudVan(const QQuickItem *item, Aard aard)
{
    return aard == Aard::Veld ? item->property("text").toString() : teksNaam(item);
}

// One node of the tree. Its names, role and check and selected states come from the
// item's Accessible properties; enabled, visible, focus and pressed from the item itself.
class KitToegang final : public QAccessibleObject,
                         public QAccessibleActionInterface,
                         public QAccessibleValueInterface,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface
{
public:
    explicit KitToegang(QQuickItem *item) : QAccessibleObject(item) {}

    QQuickItem *item() const { return static_cast<QQuickItem *>(object()); }
    // Read each time: the interface may be made while the item is still being built.
    Aard aard() const { return aardVan(item()); }

    void *interface_cast(QAccessible::InterfaceType tipe) override
    {
        const Aard a = aard();
        switch (tipe) {
        case QAccessible::ActionInterface:
            return a == Aard::Knop || a == Aard::Skuif || a == Aard::Veld
                ? static_cast<QAccessibleActionInterface *>(this)
                : nullptr;
        case QAccessible::ValueInterface:
            return a == Aard::Skuif ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        case QAccessible::TextInterface:
            return a == Aard::Veld || a == Aard::Teks ? static_cast<QAccessibleTextInterface *>(this) : nullptr;
        case QAccessible::EditableTextInterface:
            return a == Aard::Veld && !item()->property("readOnly").toBool()
                ? static_cast<QAccessibleEditableTextInterface *>(this)
                : nullptr;
        default:
            return nullptr;
        }
    }

    QWindow *window() const override { return vensterVan(item()); }
    // Only while the item lies in a window. An item on its way out (a page taken apart,
    // whose items seem to show again as they lose their parents) or not yet in one (a closed
    // dialog's) sends no event a reader would come back to and find gone.
    bool isValid() const override { return QAccessibleObject::isValid() && item()->window(); }

    // The nearest node above, else the window. Also while the item shows in no window yet
    // (a closed dialog's): a reader keeps the parent it was told for good, and one told
    // none takes the node for gone once it shows.
    QAccessibleInterface *parent() const override
    {
        QQuickWindow *venster = vensterVan(item());
        QQuickItem *wortel = venster ? venster->contentItem() : nullptr;
        for (QQuickItem *p = item()->parentItem(); p && p != wortel; p = p->parentItem()) {
            if (isNode(p))
                return QAccessible::queryAccessibleInterface(p);
        }
        return venster ? QAccessible::queryAccessibleInterface(venster) : nullptr;
    }
    QList<QAccessibleInterface *> kinders() const
    {
        QList<QAccessibleInterface *> uit;
        versamel(item(), uit);
        // A control or a text is read whole: in it only a status node (what it
        // announces) is a node of its own.
        if (isBlaar(aard()) || role() == QAccessible::StaticText || role() == QAccessible::Notification)
            uit.removeIf([](QAccessibleInterface *k) { return k->role() != QAccessible::Notification; });
        return uit;
    }
    QAccessibleInterface *child(int i) const override { return kinders().value(i); }
    int childCount() const override { return int(kinders().size()); }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        return kind ? int(kinders().indexOf(const_cast<QAccessibleInterface *>(kind))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override { return bo(kinders(), x, y); }

    // Nowhere for an item taken out of the tree: a reader that still holds the focused
    // button of a page on its way out would otherwise take the next page's button of the
    // same name, in the same place, for that one and leave the new screen unsaid.
    QRect rect() const override
    {
        const QQuickItem *it = item();
        if (!it->window() || Toegang::instance()->isVerborge(it))
            return {};
        const QRectF toneel = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
        return QRect(it->window()->mapToGlobal(toneel.topLeft().toPoint()), toneel.size().toSize());
    }

    QAccessible::Role role() const override
    {
        const Aard a = aard();
        if (QObject *at = aangeheg(item()); at && a != Aard::Teks && a != Aard::Veld) {
            const int rol = at->property("role").toInt();
            if (rol != QAccessible::NoRole && !(a == Aard::Dialoog && rol == QAccessible::Client))
                return QAccessible::Role(rol);
        }
        switch (a) {
        case Aard::Knop:
            return QAccessible::Button;
        case Aard::Skuif:
            return QAccessible::Slider;
        case Aard::Veld:
            return QAccessible::EditableText;
        case Aard::Teks:
            if (QObject *at = aangeheg(item()); at && at->property("role").toInt() == QAccessible::Heading)
                return QAccessible::Heading;
            return QAccessible::StaticText;
        case Aard::Dialoog:
            return QAccessible::Dialog;
        default:
            return QAccessible::Client;
        }
    }

    QString text(QAccessible::Text wat) const override
    {
        QObject *a = aangeheg(item());
        switch (wat) {
        case QAccessible::Name:
            if (aard() == Aard::Teks)
                return teksNaam(item());
            if (aard() == Aard::Dialoog) {
                // A dialog is named by its title.
                QString titel = popupVan(item()) ? popupVan(item())->property("titel").toString() : QString();
                if (!titel.isEmpty())
                    return titel;
            }
            // A status node says the text it last said, also when asked late, after it left.
            if (role() == QAccessible::Notification && item()->property("gese").isValid())
                return item()->property("gese").toString();
            return a ? a->property("name").toString() : QString();
        case QAccessible::Description:
            return a ? a->property("description").toString() : QString();
        case QAccessible::Value:
            if (aard() == Aard::Skuif) {
                const QString teks = item()->property("spraakWaarde").toString();
                return teks.isEmpty() ? QString::number(currentValue().toDouble()) : teks;
            }
            if (aard() == Aard::Veld)
                return item()->property("text").toString();
            return {};
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        const QQuickItem *it = item();
        QObject *a = aangeheg(it);
        const Aard aard_ = aard();
        QAccessible::State st;
        st.invisible = !it->window() || !it->window()->isVisible() || !it->isVisible() || qFuzzyIsNull(it->opacity())
            || isWeg(it);
        st.offscreen = !st.invisible && buiteSig(it);
        st.disabled = !it->isEnabled();
        // A node that holds the focus itself, such as a list whose rows the arrow keys move
        // through, is focused while none of its rows is.
        const bool houer = aard_ == Aard::Houer && it->activeFocusOnTab();
        const bool kanFokus = aard_ == Aard::Knop || aard_ == Aard::Skuif || aard_ == Aard::Veld || houer;
        st.focusable = kanFokus && it->isEnabled()
            && (it->activeFocusOnTab() || (a && a->property("focusable").toBool()));
        st.focused = kanFokus && (houer ? it->window() && it->window()->activeFocusItem() == it : it->hasActiveFocus());
        st.pressed = it->property("pressed").toBool();
        const QAccessible::Role r = role();
        if (a) {
            st.checkable = a->property("checkable").toBool() || r == QAccessible::CheckBox
                || r == QAccessible::RadioButton;
            st.checked = st.checkable && a->property("checked").toBool();
            st.selectable = a->property("selectable").toBool() || r == QAccessible::PageTab;
            st.selected = st.selectable && a->property("selected").toBool();
        }
        if (aard_ == Aard::Veld) {
            st.readOnly = it->property("readOnly").toBool();
            st.editable = !st.readOnly;
            st.selectableText = true;
        } else if (aard_ == Aard::Teks) {
            st.readOnly = true;
        } else if (aard_ == Aard::Dialoog) {
            st.modal = popupVan(it) && popupVan(it)->property("modal").toBool();
        } else {
            st.modal = Toegang::instance()->isModaal(it);
        }
        return st;
    }

    // One way to work each kind, none while disabled.
    QStringList actionNames() const override
    {
        if (!item()->isEnabled())
            return {};
        QStringList namme;
        if (aard() == Aard::Skuif)
            namme << increaseAction() << decreaseAction();
        else if (aard() == Aard::Knop && role() == QAccessible::CheckBox)
            namme << toggleAction() << pressAction();
        else if (aard() == Aard::Knop)
            namme << pressAction();
        if (state().focusable)
            namme << setFocusAction();
        return namme;
    }

    void doAction(const QString &aksie) override
    {
        QQuickItem *it = item();
        if (!it->isEnabled())
            return;
        if (aksie == setFocusAction()) {
            it->forceActiveFocus(Qt::OtherFocusReason);
        } else if (aard() == Aard::Skuif) {
            if (aksie == increaseAction() || aksie == decreaseAction())
                QMetaObject::invokeMethod(it, "stap", Q_ARG(int, aksie == increaseAction() ? 1 : -1));
        } else if (aard() == Aard::Knop
                   && (aksie == pressAction() || (aksie == toggleAction() && role() == QAccessible::CheckBox))) {
            // As a click does, the press takes the focus: a dialog it opens gives it back here.
            if (it->activeFocusOnTab() && !it->hasActiveFocus())
                it->forceActiveFocus(Qt::OtherFocusReason);
            QMetaObject::invokeMethod(it, "druk");
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The slider in the units it is read in (`spraakFaktor` times its own).
    QVariant currentValue() const override { return item()->property("value").toDouble() * faktor(); }
    QVariant maximumValue() const override { return item()->property("to").toDouble() * faktor(); }
    QVariant minimumValue() const override { return item()->property("from").toDouble() * faktor(); }
    QVariant minimumStepSize() const override { return item()->property("stepSize").toDouble() * faktor(); }
    // As a drag would: the wanted value goes to the caller, who decides.
    void setCurrentValue(const QVariant &waarde) override
    {
        if (item()->isEnabled() && faktor() != 0)
            QMetaObject::invokeMethod(item(), "vra", Q_ARG(double, waarde.toDouble() / faktor()));
    }

    // The text of a field or a static text, answered here rather than by Qt Quick, whose
    // boundary search never ends at a field's end.
    QString inhoud() const { return inhoudVan(item(), aard()); }
    bool isVeld() const { return aard() == Aard::Veld; }

    void selection(int i, int *begin, int *einde) const override
    {
        *begin = *einde = 0;
        if (i != 0 || !isVeld())
            return;
        const int a = item()->property("selectionStart").toInt();
        const int b = item()->property("selectionEnd").toInt();
        if (a != b) {
            *begin = a;
            *einde = b;
        }
    }
    int selectionCount() const override
    {
        return isVeld() && item()->property("selectionStart").toInt() != item()->property("selectionEnd").toInt() ? 1
                                                                                                                  : 0;
    }
    void addSelection(int begin, int einde) override { setSelection(0, begin, einde); }
    void removeSelection(int) override
    {
        if (isVeld())
            QMetaObject::invokeMethod(item(), "deselect");
    }
    void setSelection(int, int begin, int einde) override
    {
        if (!isVeld())
            return;
        const int n = characterCount();
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, std::clamp(begin, 0, n)),
                                  Q_ARG(int, std::clamp(einde, 0, n)));
    }
    int cursorPosition() const override { return isVeld() ? item()->property("cursorPosition").toInt() : 0; }
    void setCursorPosition(int plek) override
    {
        if (isVeld())
            item()->setProperty("cursorPosition", std::clamp(plek, 0, characterCount()));
    }
    QString text(int begin, int einde) const override
    {
        const QString t = inhoud();
        begin = std::clamp(begin, 0, int(t.size()));
        einde = einde < 0 ? int(t.size()) : std::clamp(einde, begin, int(t.size()));
        return t.mid(begin, einde - begin);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType soort, int *begin, int *einde) const override
    {
        return teksBy(inhoud(), offset, soort, -1, begin, einde);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType soort, int *begin, int *einde) const override
    {
        return teksBy(inhoud(), offset, soort, 1, begin, einde);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType soort, int *begin, int *einde) const override
    {
        return teksBy(inhoud(), offset, soort, 0, begin, einde);
    }
    int characterCount() const override { return int(inhoud().size()); }
    QRect characterRect(int offset) const override
    {
        if (!isVeld() || !item()->window())
            return {};
        QRectF r;
        QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, r), Q_ARG(int, offset));
        const QRectF toneel = item()->mapRectToScene(r);
        return QRect(item()->window()->mapToGlobal(toneel.topLeft().toPoint()), toneel.size().toSize());
    }
    int offsetAtPoint(const QPoint &punt) const override
    {
        if (!isVeld() || !item()->window())
            return -1;
        const QPointF plek = item()->mapFromScene(item()->window()->mapFromGlobal(punt));
        int uit = -1;
        QMetaObject::invokeMethod(item(), "positionAt", Q_RETURN_ARG(int, uit), Q_ARG(qreal, plek.x()),
                                  Q_ARG(qreal, plek.y()));
        return uit;
    }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole text (readers rebuild the text from runs).
    QString attributes(int, int *begin, int *einde) const override
    {
        *begin = 0;
        *einde = characterCount();
        return {};
    }

    // Edits go the way typing does: the field's caller decides what it keeps.
    void deleteText(int begin, int einde) override { replaceText(begin, einde, QString()); }
    void insertText(int offset, const QString &teks) override { replaceText(offset, offset, teks); }
    void replaceText(int begin, int einde, const QString &teks) override
    {
        if (!isVeld() || !item()->isEnabled() || item()->property("readOnly").toBool())
            return;
        const QString oud = inhoud();
        begin = std::clamp(begin, 0, int(oud.size()));
        einde = std::clamp(einde, begin, int(oud.size()));
        const QString nuut = oud.left(begin) + teks + oud.mid(einde);
        // A field whose caller filters edits takes them through its `vervang`, typed or not.
        const QMetaObject *meta = item()->metaObject();
        if (meta->indexOfMethod("vervang(QString)") >= 0)
            QMetaObject::invokeMethod(item(), "vervang", Q_ARG(QString, nuut));
        else if (meta->indexOfMethod("vervang(QVariant)") >= 0)
            QMetaObject::invokeMethod(item(), "vervang", Q_ARG(QVariant, nuut));
        else
            item()->setProperty("text", nuut);
    }

private:
    double faktor() const
    {
        const QVariant f = item()->property("spraakFaktor");
        return f.isValid() ? f.toDouble() : 1.0;
    }
};

// As Qt Quick lists them, in the order they are drawn: the nodes among an item's
// children, and through the rest their children; nothing hidden.
// An item's children in reading order: row by row from the top (items whose heights
// overlap the row's first one share its row), each row from the left; in the order
// declared where they stand level.
QList<QQuickItem *> leesOrde(const QQuickItem *item)
{
    QList<QQuickItem *> kinders = item->childItems();
    kinders.removeIf([](const QQuickItem *k) { return !k->isVisible(); });
    if (kinders.size() < 2)
        return kinders;
    auto bo = [](const QQuickItem *k) { return k->y(); };
    std::stable_sort(kinders.begin(), kinders.end(),
                     [&bo](const QQuickItem *a, const QQuickItem *b) { return bo(a) < bo(b); });
    QList<QQuickItem *> uit;
    uit.reserve(kinders.size());
    for (qsizetype i = 0; i < kinders.size();) {
        const qreal onder = kinders[i]->y() + std::max<qreal>(kinders[i]->height(), 1);
        qsizetype j = i + 1;
        while (j < kinders.size() && kinders[j]->y() < onder)
            ++j;
        QList<QQuickItem *> ry = kinders.mid(i, j - i);
        std::stable_sort(ry.begin(), ry.end(),
                         [](const QQuickItem *a, const QQuickItem *b) { return a->x() < b->x(); });
        uit << ry;
        i = j;
    }
    return uit;
}

void versamel(const QQuickItem *item, QList<QAccessibleInterface *> &uit)
{
    const Toegang *toegang = Toegang::instance();
    const QList<QQuickItem *> kinders = leesOrde(item);
    for (QQuickItem *kind : kinders) {
        if (!kind->isVisible() || toegang->isVerborge(kind))
            continue;
        const Aard aard = aardVan(kind);
        if (isNode(kind, aard)) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(kind))
                uit << iface;
        } else {
            // An ignored item's content takes its place.
            versamel(kind, uit);
        }
    }
}

// The modal dialog on top, if one is open: a popup, else an item made modal.
QQuickItem *moddaleDialoog(const QQuickWindow *venster)
{
    const QQuickItem *inhoud = venster->contentItem();
    if (!inhoud)
        return nullptr;
    const QList<QQuickItem *> kinders = inhoud->childItems();
    for (const QQuickItem *laag : kinders) {
        if (!laag->inherits("QQuickOverlay") || !laag->isVisible())
            continue;
        const QList<QQuickItem *> popups = laag->childItems();
        for (qsizetype i = popups.size() - 1; i >= 0; --i) {
            QQuickItem *p = popups[i];
            if (p->isVisible() && p->inherits("QQuickPopupItem") && popupVan(p)
                && popupVan(p)->property("modal").toBool() && !Toegang::instance()->isVerborge(p))
                return p;
        }
    }
    return Toegang::instance()->modaleItem(venster);
}

// A window: the children of its content item, less those that lie in an item hidden
// with Toegang::verberg (the screen under an open panel); under a modal dialog, the
// dialog alone.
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

    int childCount() const override { return int(kinders().size()); }
    QAccessibleInterface *child(int i) const override { return kinders().value(i); }
    int indexOfChild(const QAccessibleInterface *kind) const override
    {
        return kind ? int(kinders().indexOf(const_cast<QAccessibleInterface *>(kind))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override { return bo(kinders(), x, y); }
    QAccessibleInterface *focusChild() const override
    {
        for (QQuickItem *item = venster()->activeFocusItem(); item; item = item->parentItem()) {
            if (Toegang::instance()->isVerborge(item))
                return nullptr;
            if (isNode(item))
                return QAccessible::queryAccessibleInterface(item);
        }
        return nullptr;
    }

private:
    QList<QAccessibleInterface *> kinders() const
    {
        QList<QAccessibleInterface *> uit;
        if (QQuickItem *dialoog = moddaleDialoog(venster())) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialoog))
                uit << iface;
        } else if (QQuickItem *inhoud = venster()->contentItem()) {
            versamel(inhoud, uit);
        }
        return uit;
    }
};

QAccessibleInterface *fabriek(const QString &klas, QObject *objek)
{
    if (auto *venster = qobject_cast<QQuickWindow *>(objek))
        return klas == QLatin1String(objek->metaObject()->className()) ? new VensterToegang(venster) : nullptr;
    // Only for the object's own class, so that this runs before Qt Quick's factory,
    // which answers for "QQuickItem" further up the chain.
    if (!objek || klas != QLatin1String(objek->metaObject()->className()))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(objek);
    if (!item)
        return nullptr;
    return new KitToegang(item);
}

// The boundaries of `soort` in `teks`, 0 and its length included, ascending.
QList<int> grense(const QString &teks, int soort)
{
    const int n = int(teks.size());
    QList<int> uit{0};
    auto voeg = [&uit](int p) {
        if (p > uit.last())
            uit << p;
    };
    switch (soort) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        const auto tipe = soort == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
            : soort == QAccessible::WordBoundary             ? QTextBoundaryFinder::Word
                                                             : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder soek(tipe, teks);
        // Each step moves forward; the count bounds it all the same.
        for (int i = 0, p = int(soek.toNextBoundary()); p > 0 && i <= n; ++i, p = int(soek.toNextBoundary())) {
            // A word begins where one starts: the space after it belongs to it.
            if (tipe != QTextBoundaryFinder::Word || (soek.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                voeg(p);
        }
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (int i = 0; i < n; ++i) {
            if (teks.at(i) == u'\n')
                voeg(i + 1);
        }
        break;
    default:
        break;
    }
    voeg(n);
    return uit;
}

} // namespace

QString teksBy(const QString &teks, int offset, int soort, int rigting, int *begin, int *einde)
{
    const int n = int(teks.size());
    const int o = std::clamp(offset, 0, n);
    const QList<int> g = grense(teks, soort);
    // The piece at o: g[i] <= o < g[i+1]; at the end, the last piece, except for a
    // character, where the end holds none.
    qsizetype i = std::upper_bound(g.begin(), g.end(), o) - g.begin() - 1;
    const qsizetype stukke = g.size() - 1;
    if (o == n && n > 0 && soort != QAccessible::CharBoundary)
        i = stukke - 1;
    i += rigting;
    if (n == 0 || i < 0 || i >= stukke) {
        *begin = *einde = (i < 0 ? 0 : n);
        if (soort == QAccessible::CharBoundary && rigting == 0)
            *begin = *einde = o;
        return {};
    }
    *begin = g[i];
    *einde = g[i + 1];
    return teks.mid(*begin, *einde - *begin);
}

Toegang::Toegang(QObject *parent) : QObject(parent) {}

Toegang *Toegang::instance()
{
    static Toegang *const toegang = new Toegang(nullptr); // lives for the whole process
    return toegang;
}

Toegang *Toegang::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

namespace {

// Passes each change on to the platform's bridge, except the text and caret changes of a
// field without the focus (a field made with its text, or given one by the model): the
// bridge sends each text change with a caret move, and Orca, when it reaches such a move
// after the field has taken the focus, takes it for the focus itself and then leaves the
// field's own focus event unsaid. A reader asks a field it comes to for its text afresh.
// Nor a change of state out of the tree (a screen under the share panel, by
// the dozen at once: Orca takes so many for a flood and drops what comes with them, the
// panel's toast among it); a reader asks for the states when it comes back.
void naDieBrug(QAccessibleEvent *gebeurtenis)
{
    switch (gebeurtenis->type()) {
    case QAccessible::StateChanged: {
        const auto *item = qobject_cast<const QQuickItem *>(gebeurtenis->object());
        if (item && Toegang::instance()->isVerborge(item))
            return;
        break;
    }
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged: {
        const auto *item = qobject_cast<const QQuickItem *>(gebeurtenis->object());
        if (item && aardVan(item) == Aard::Veld && !item->hasActiveFocus())
            return;
        break;
    }
    default:
        break;
    }
    // Without a handler, QAccessible hands the change to the platform's bridge itself.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(gebeurtenis);
    QAccessible::installUpdateHandler(&naDieBrug);
}

} // namespace

void Toegang::installeer()
{
    static const bool klaar = [] {
        QAccessible::installFactory(&fabriek);
        QAccessible::installUpdateHandler(&naDieBrug);
        // Which input came last: a press or a key; and which control had the focus last.
        if (qApp) {
            qApp->installEventFilter(instance());
            QObject::connect(qApp, &QGuiApplication::focusObjectChanged, instance(), &Toegang::fokusVerander);
        }
        return true;
    }();
    (void)klaar;
}

namespace {

// Puts `item` last in `lys` or takes it out (with the items gone).
void stel(QList<QPointer<QQuickItem>> &lys, QQuickItem *item, bool in)
{
    if (!item)
        return;
    lys.removeIf([item](const QPointer<QQuickItem> &p) { return !p || p == item; });
    if (in)
        lys << item;
    // No reorder event for the window: Qt 6.4's bridge sends it as children added with a
    // path where a reference belongs, which AT-SPI's client library refuses with a warning.
    // Readers ask for the window's children afresh.
}

} // namespace

void Toegang::verberg(QQuickItem *item, bool verborge)
{
    stel(m_verborge, item, verborge);
}

void Toegang::modaal(QQuickItem *item, bool aan)
{
    stel(m_modaal, item, aan);
}

QQuickItem *Toegang::modaleItem(const QQuickWindow *venster) const
{
    for (qsizetype i = m_modaal.size() - 1; i >= 0; --i) {
        QQuickItem *item = m_modaal[i];
        if (item && item->window() == venster && item->isVisible() && !isVerborge(item))
            return item;
    }
    return nullptr;
}

bool Toegang::isModaal(const QQuickItem *item) const
{
    return std::any_of(m_modaal.cbegin(), m_modaal.cend(), [item](const QPointer<QQuickItem> &p) { return p == item; });
}

bool Toegang::isVerborge(const QQuickItem *item) const
{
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
    if (!iface || !iface->valueInterface())
        return;
    const QVariant waarde = iface->valueInterface()->currentValue();
    // Qt Quick sends the change itself for an item with Accessible properties (its
    // attached object follows `value`): sent again, a reader heard it twice.
    if (!aangeheg(item)) {
        QAccessibleValueChangeEvent gebeurtenis(item, waarde);
        QAccessible::updateAccessibility(&gebeurtenis);
    }
    emit gemeld(item, QAccessible::ValueChanged, waarde);
}

void Toegang::meldAan(QQuickItem *item)
{
    if (!item)
        return;
    QAccessible::State verander;
    verander.disabled = true;
    verander.focusable = true;
    QAccessibleStateChangeEvent gebeurtenis(item, verander);
    QAccessible::updateAccessibility(&gebeurtenis);
    emit gemeld(item, QAccessible::StateChanged, !item->isEnabled());
}

void Toegang::kondigAan(QQuickItem *item)
{
    // Nothing from a page on its way out (a reader that comes to it once it is gone hears
    // an empty notification), and nothing empty.
    QAccessibleInterface *node = item && item->isVisible() && item->window() && !isVerborge(item)
        ? QAccessible::queryAccessibleInterface(item)
        : nullptr;
    if (!node || node->text(QAccessible::Name).trimmed().isEmpty())
        return;
    // Hidden and shown again: a screen reader reads a notification that becomes
    // showing, also when it showed before with another text.
    QAccessibleEvent weg(item, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&weg);
    QAccessibleEvent wys(item, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&wys);
    emit gemeld(item, QAccessible::ObjectShow, node->text(QAccessible::Name));
}

namespace {

// A control a user can put the focus on: a Tab stop or a field, or a button that a Tab
// stop hands its focus to (a list's row as the list takes the focus).
bool isKontrole(const QQuickItem *item)
{
    if (!item)
        return false;
    if (item->activeFocusOnTab() || aardVan(item) == Aard::Veld)
        return true;
    if (aardVan(item) != Aard::Knop)
        return false;
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->activeFocusOnTab())
            return true;
    }
    return false;
}

QQuickItem *aktief()
{
    if (auto *venster = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
        venster && venster->activeFocusItem())
        return venster->activeFocusItem();
    const QWindowList vensters = QGuiApplication::topLevelWindows();
    for (QWindow *w : vensters) {
        if (auto *venster = qobject_cast<QQuickWindow *>(w);
            venster && venster->isVisible() && venster->activeFocusItem())
            return venster->activeFocusItem();
    }
    return nullptr;
}

} // namespace

QQuickItem *Toegang::fokus() const
{
    QQuickItem *item = aktief();
    // Just lost (a dialog that closed handed it to the window): the control that had it.
    if (!isKontrole(item) && m_laaste)
        return m_laaste;
    return item;
}

void Toegang::fokusVerander(QObject *objek)
{
    auto *item = qobject_cast<QQuickItem *>(objek);
    if (item && isKontrole(item) && item->isVisible())
        m_laaste = item;
}

void Toegang::meldFokus(QQuickItem *item)
{
    if (!item || !isNode(item))
        return;
    QAccessibleEvent gebeurtenis(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&gebeurtenis);
    emit gemeld(item, QAccessible::Focus, true);
}

void Toegang::gee(QQuickItem *item)
{
    // After the closing popup has handed its focus on.
    QTimer::singleShot(0, this, [this, terug = QPointer<QQuickItem>(item)] {
        QQuickItem *doel = terug;
        // A panel opened from a dialog's button, which closed the dialog: where the
        // dialog came from (a few steps at most, should dialogs have opened one another).
        for (int stap = 0; doel && !doel->isVisible() && stap < 8; ++stap)
            doel = openerVan(doel);
        // Not into a screen on its way out (already out of the tree): the next keeps its focus.
        if (doel && doel->isVisible() && doel->isEnabled() && doel->window() && !isVerborge(doel))
            stelFokus(doel);
    });
}

QQuickItem *Toegang::openerVan(const QQuickItem *item) const
{
    for (const auto &[houer, opener] : m_openers) {
        if (houer && binne(item, houer))
            return opener;
    }
    return nullptr;
}

bool Toegang::isBinne(QQuickItem *item, QQuickItem *houer) const
{
    return item && houer && binne(item, houer);
}

bool Toegang::fokusVerlore(QQuickItem *item) const
{
    const QQuickWindow *venster = item ? item->window() : nullptr;
    const QQuickItem *fokus = venster ? venster->activeFocusItem() : nullptr;
    return !fokus || !fokus->isVisible() || isVerborge(fokus) || !isKontrole(fokus);
}

void Toegang::stelFokus(QQuickItem *item)
{
    if (!item)
        return;
    item->forceActiveFocus(m_wyser ? Qt::MouseFocusReason : Qt::TabFocusReason);
    // The kit's buttons show no ring for a focus that came from a press.
    if (m_wyser && item->property("muisFokus").isValid())
        item->setProperty("muisFokus", true);
}

bool Toegang::eventFilter(QObject *objek, QEvent *gebeurtenis)
{
    switch (gebeurtenis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_wyser = true;
        break;
    case QEvent::KeyPress: {
        m_wyser = false;
        const auto *sleutel = static_cast<QKeyEvent *>(gebeurtenis);
        const bool tab = sleutel->key() == Qt::Key_Tab || sleutel->key() == Qt::Key_Backtab;
        if (tab && !(sleutel->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool vorentoe = sleutel->key() == Qt::Key_Tab && !(sleutel->modifiers() & Qt::ShiftModifier);
            if (auto *venster = qobject_cast<QQuickWindow *>(objek); venster && tabBinne(venster, vorentoe))
                return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(objek, gebeurtenis);
}

namespace {

// Every node in `item`, depth first.
void nodes(const QQuickItem *item, QList<QQuickItem *> &uit)
{
    const QList<QQuickItem *> kinders = item->childItems();
    for (QQuickItem *kind : kinders) {
        if (!kind->isVisible() || Toegang::instance()->isVerborge(kind))
            continue;
        const Aard aard = aardVan(kind);
        const bool node = isNode(kind, aard);
        if (node)
            uit << kind;
        if (!node || !isBlaar(aard))
            nodes(kind, uit);
    }
}

// The Tab stops in `item`, in the order of the item tree (as Qt Quick takes them); `voor`
// becomes the number of them before `fokus` where it lies in `item`.
void tabStoppe(const QQuickItem *item, const QQuickItem *fokus, QList<QQuickItem *> &uit, qsizetype &voor)
{
    const QList<QQuickItem *> kinders = item->childItems();
    for (QQuickItem *kind : kinders) {
        if (!kind->isVisible() || !kind->isEnabled())
            continue;
        if (kind == fokus)
            voor = uit.size();
        if (kind->activeFocusOnTab())
            uit << kind;
        tabStoppe(kind, fokus, uit, voor);
    }
}

} // namespace

bool Toegang::tabBinne(QQuickWindow *venster, bool vorentoe)
{
    QQuickItem *dialoog = moddaleDialoog(venster);
    if (!dialoog || !isModaal(dialoog))
        return false;
    QQuickItem *fokus = venster->activeFocusItem();
    QList<QQuickItem *> stoppe;
    qsizetype voor = -1;
    tabStoppe(dialoog, fokus, stoppe, voor);
    const qsizetype n = stoppe.size();
    if (n == 0)
        return true;
    // From the stop that holds the focus (a list holds its rows), else from where the
    // focus lies among the stops; from outside, to the first or the last.
    qsizetype hier = -1;
    for (const QQuickItem *p = fokus; p && hier < 0; p = p->parentItem())
        hier = stoppe.indexOf(p);
    qsizetype na;
    if (hier >= 0)
        na = hier + (vorentoe ? 1 : -1);
    else if (voor >= 0)
        na = vorentoe ? voor : voor - 1;
    else
        na = vorentoe ? 0 : -1;
    stoppe[(na % n + n) % n]->forceActiveFocus(vorentoe ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Toegang::fokusEerste(QQuickItem *houer, QQuickItem *opener)
{
    if (!houer)
        return;
    m_openers.removeIf([houer](const auto &p) { return !p.first || p.first == houer; });
    if (opener && !binne(opener, houer))
        m_openers.append(std::make_pair(QPointer<QQuickItem>(houer), QPointer<QQuickItem>(opener)));
    // After the popup has taken the focus itself, as it does on opening.
    QTimer::singleShot(0, this, [this, h = QPointer<QQuickItem>(houer)] {
        if (!h || !h->isVisible())
            return;
        QList<QQuickItem *> stoppe;
        qsizetype voor = -1;
        tabStoppe(h, nullptr, stoppe, voor);
        if (!stoppe.isEmpty() && !binne(h->window() ? h->window()->activeFocusItem() : nullptr, stoppe.first()))
            stelFokus(stoppe.first());
    });
}

void Toegang::volgBlad(QQuickItem *blad)
{
    if (!blad || m_blaaie.contains(blad))
        return;
    m_blaaie.insert(blad, {});
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("bladVerander()"));
    for (const char *sein : {"contentYChanged()", "contentXChanged()", "heightChanged()", "contentHeightChanged()"}) {
        const int i = blad->metaObject()->indexOfSignal(sein);
        if (i >= 0)
            connect(blad, blad->metaObject()->method(i), this, slot);
    }
    connect(blad, &QObject::destroyed, this, [this, blad] {
        m_blaaie.remove(blad);
        m_teKyk.removeAll(blad);
    });
    // Once it is in its window and laid out.
    skeduleer(blad);
}

void Toegang::bladVerander()
{
    skeduleer(qobject_cast<QQuickItem *>(sender()));
}

void Toegang::skeduleer(QQuickItem *blad)
{
    if (!blad || m_teKyk.contains(blad))
        return;
    // Once per turn of the event loop, however many steps a scroll takes.
    m_teKyk << blad;
    QTimer::singleShot(0, this, [this, blad] {
        if (m_teKyk.removeAll(blad) && m_blaaie.contains(blad))
            kykBlad(blad);
    });
}

void Toegang::kykBlad(QQuickItem *blad)
{
    // Not for a page on its way out: as it is taken apart its rows seem to leave the view
    // and come back, and a reader told so comes to nodes that are gone.
    if (!blad->window() || isVerborge(blad)) {
        m_blaaie.insert(blad, {});
        return;
    }
    QList<QQuickItem *> alles;
    nodes(blad, alles);
    QHash<QQuickItem *, bool> nou;
    const QHash<QQuickItem *, bool> toe = m_blaaie.value(blad);
    for (QQuickItem *item : std::as_const(alles)) {
        const bool wys = !buiteSig(item);
        nou.insert(item, wys);
        const auto vorige = toe.constFind(item);
        if (vorige != toe.cend() && *vorige != wys) {
            QAccessibleEvent gebeurtenis(item, wys ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&gebeurtenis);
            emit gemeld(item, gebeurtenis.type(), wys);
        }
    }
    m_blaaie.insert(blad, nou);
}

} // namespace brenvala::ui::toegang
