#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <QtQml/qqmlregistration.h>
#include <utility>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
class QQuickWindow;

namespace brenvala::ui::toegang {

// The accessibility of every item in the app's windows, in place of Qt Quick 6.4's own,
// which reports wrongly or not at all what a screen reader needs: a disabled button as
// enabled, every press twice, texts without an Accessible property not at all, hidden
// pages and the screen under a dialog as reachable, no selected state, a placeholder as
// a field's name, and a text field whose word or sentence at the end of its text hangs
// the app when asked for.
//
// The tree: a kit button (`toegangSoort` Knop) or slider (Skuif) and a text input are
// leaves; a text is a static text named by what it shows; an item with Accessible
// properties is a node with its role; the rest pass their children on. Nothing that is
// hidden, lies in an item hidden with `verberg`, or lies under an open modal dialog (a
// popup, or an item made modal with `modaal`) is in the tree.
//
// From QML, `Toegang` sends the change events the interface cannot see for itself.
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
    Q_INVOKABLE bool isUit(QQuickItem *item) const { return isVerborge(item); }
    // Makes `item`, which is no popup, a modal dialog of its window, or undoes it: while
    // it shows, it alone is in the tree (under any popup), and Tab and Shift+Tab go round
    // the controls in it and never out of it.
    Q_INVOKABLE void modaal(QQuickItem *item, bool aan);
    // The item made modal that shows in `venster`, the last made on top; null for none.
    QQuickItem *modaleItem(const QQuickWindow *venster) const;
    bool isModaal(const QQuickItem *item) const;

    // The slider's value changed (sent where Qt Quick does not send it itself).
    Q_INVOKABLE void meldWaarde(QQuickItem *item);
    // A button became enabled or disabled.
    Q_INVOKABLE void meldAan(QQuickItem *item);
    // Speaks the status node `item` (a notification) politely: it is shown anew, which a
    // screen reader reads out without moving the focus.
    Q_INVOKABLE void kondigAan(QQuickItem *item);
    // The item with the keyboard focus in the app's active window (or the first that has
    // one); where that is no control, the focus was just lost (a dialog closed and handed
    // it to the window): the control that had it last.
    Q_INVOKABLE QQuickItem *fokus() const;
    // The focus is on `item` (sent again when its window becomes active, which readers
    // otherwise leave unsaid).
    Q_INVOKABLE void meldFokus(QQuickItem *item);
    // Gives the focus back to `item` once the current event is done, where it still shows;
    // a control of a dialog that has closed since hands it on to what opened that dialog.
    Q_INVOKABLE void gee(QQuickItem *item);
    // Puts the focus on the first control in `houer` (an opened dialog's content) once the
    // current event is done, and keeps `opener` as where the focus goes back for what lies
    // in it.
    Q_INVOKABLE void fokusEerste(QQuickItem *houer, QQuickItem *opener);
    // Whether `item` lies in `houer` (or is it).
    Q_INVOKABLE bool isBinne(QQuickItem *item, QQuickItem *houer) const;
    // Whether the keyboard focus of `item`'s window is lost: on nothing, the window itself,
    // an item that no longer shows, or anything a user could not have put it on with Tab.
    Q_INVOKABLE bool fokusVerlore(QQuickItem *item) const;
    // Moves the focus to `item` for the user: its ring shows when the last input came
    // from the keyboard, not after a tap or a click.
    Q_INVOKABLE void stelFokus(QQuickItem *item);
    // Keeps the showing state of what lies in the page `blad` (a Flickable) true as it
    // scrolls in and out of view.
    Q_INVOKABLE void volgBlad(QQuickItem *blad);

signals:
    // Each change sent, also where no screen reader listens (QAccessible then drops it).
    void gemeld(QObject *item, int gebeurtenis, const QVariant &waarde);

protected:
    bool eventFilter(QObject *objek, QEvent *gebeurtenis) override;

private:
    Q_SLOT void bladVerander();
    void fokusVerander(QObject *objek);
    void skeduleer(QQuickItem *blad);
    void kykBlad(QQuickItem *blad);
    // Moves the focus to the next (or previous) control in the modal item of `venster`;
    // false where the window has none.
    bool tabBinne(QQuickWindow *venster, bool vorentoe);

    // What opened the dialog whose content is the first (see fokusEerste).
    QQuickItem *openerVan(const QQuickItem *item) const;

    QList<QPointer<QQuickItem>> m_verborge;
    QList<std::pair<QPointer<QQuickItem>, QPointer<QQuickItem>>> m_openers;
    QList<QPointer<QQuickItem>> m_modaal;
    bool m_wyser = false;
    QPointer<QQuickItem> m_laaste;
    // Per followed page, its leaves and whether each showed when last looked at.
    QHash<QQuickItem *, QHash<QQuickItem *, bool>> m_blaaie;
    QList<QQuickItem *> m_teKyk;
};

// The text at, before or after `offset` for a text interface's boundary `soort`
// (QAccessible::TextBoundaryType), as [*begin, *einde): finite for every text, offset and kind.
QString teksBy(const QString &teks, int offset, int soort, int rigting, int *begin, int *einde);

} // namespace brenvala::ui::toegang
