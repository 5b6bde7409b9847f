/*
 * Drives one Qt Quick window from a test: finds items, emits their signals, waits and saves
 * pictures. Waiting runs a nested event loop on the same thread, so the app keeps working while a
 * step is pending. The finders walk the visible item tree through sigbaar(), and those that wait
 * poll it through wagTot(). A step that can't be done throws Fout.
 */
#include "Bestuurder.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace brenvala::e2e {

// Keeps a reference to the window, which must outlive this object. The folder is made up front, so
// a bad path fails here and not at the first picture; mkpath() also succeeds when the folder
// exists.
Bestuurder::Bestuurder(QQuickWindow &venster, QString skoteGids, QString rol)
    : m_venster(venster), m_gids(std::move(skoteGids)), m_rol(std::move(rol))
{
    if (!QDir().mkpath(m_gids))
        throw Fout(QStringLiteral("cannot make %1").arg(m_gids).toStdString());
}

void Bestuurder::wag(int ms)
{
    QEventLoop lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
}

// Tests the condition before the clock, so one that already holds returns without serving events,
// and one met during the last pause still counts. klaar runs about every 10 ms and should have no
// lasting effect.
void Bestuurder::wagTot(const std::function<bool()> &klaar, const QString &wat, int ms)
{
    QElapsedTimer tyd;
    tyd.start();
    while (!klaar()) {
        if (tyd.elapsed() > ms)
            throw Fout(QStringLiteral("%1: waited %2 ms for %3").arg(m_rol).arg(ms).arg(wat).toStdString());
        QEventLoop lus;
        QTimer::singleShot(10ms, &lus, &QEventLoop::quit);
        lus.exec();
    }
}

QList<QQuickItem *> Bestuurder::sigbaar(QQuickItem *wortel) const
{
    QList<QQuickItem *> uit;
    QList<QQuickItem *> stapel{wortel ? wortel : m_venster.contentItem()};
    while (!stapel.isEmpty()) {
        QQuickItem *item = stapel.takeFirst();
        // Skipping the item drops its whole subtree, since children of a hidden or fully
        // transparent item can't be seen either.
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        uit.append(item);
        const auto kinders = item->childItems();
        // Prepending from last to first leaves the first child at the front: for children A and B
        // the list becomes A, B, so items come out in reading order of the tree.
        for (auto i = kinders.size(); i > 0; --i)
            stapel.prepend(kinders[i - 1]);
    }
    return uit;
}

// Looks once without waiting and returns null when nothing matches. With several matches the first
// in tree order wins.
QQuickItem *Bestuurder::vindDalk(const QString &naam, QQuickItem *binne) const
{
    for (QQuickItem *item : sigbaar(binne)) {
        if (item->objectName() == naam)
            return item;
    }
    return nullptr;
}

QQuickItem *Bestuurder::vind(const QString &naam, QQuickItem *binne, int ms)
{
    // Set by the condition itself, so the item returned is the one that ended the wait. The scene
    // still owns it, and it can go away when later events are served.
    QQuickItem *gevind = nullptr;
    wagTot([&] { return (gevind = vindDalk(naam, binne)) != nullptr; }, QStringLiteral("item '%1'").arg(naam), ms);
    return gevind;
}

QQuickItem *Bestuurder::vindSpraak(const QString &naam, int ms)
{
    QQuickItem *gevind = nullptr;
    wagTot(
        [&] {
            for (QQuickItem *item : sigbaar(nullptr)) {
                // An item may have no accessible interface, hence the null test before its name is
                // read.
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
                    iface && iface->text(QAccessible::Name) == naam) {
                    gevind = item;
                    return true;
                }
            }
            return false;
        },
        QStringLiteral("accessible '%1'").arg(naam), ms);
    return gevind;
}

QObject *Bestuurder::vindObjek(const QString &naam, int ms)
{
    QObject *gevind = nullptr;
    wagTot(
        [&] {
            // Searches the window's object tree first, where visibility is not considered, then
            // the objects owned by visible items, since the object tree and the item tree can
            // differ.
            for (QObject *o : m_venster.findChildren<QObject *>(naam)) {
                gevind = o;
                return true;
            }
            for (QQuickItem *item : sigbaar(nullptr)) {
                if (QObject *o = item->findChild<QObject *>(naam)) {
                    gevind = o;
                    return true;
                }
            }
            return false;
        },
        QStringLiteral("object '%1'").arg(naam), ms);
    return gevind;
}

void Bestuurder::druk(const QString &naam, QQuickItem *binne)
{
    druk(vind(naam, binne));
}

void Bestuurder::druk(QQuickItem *item)
{
    // Serves events until the item is enabled, so a button that waits for earlier input to be
    // processed can still be pressed.
    wagTot([item] { return item->isEnabled(); }, QStringLiteral("'%1' enabled").arg(item->objectName()));
    // The signal is invoked by name, with no mouse event; false means the item has no such signal.
    if (!QMetaObject::invokeMethod(item, "clicked"))
        throw Fout(QStringLiteral("'%1' cannot be pressed").arg(item->objectName()).toStdString());
    wag(30);
}

void Bestuurder::sein(QQuickItem *item, const char *sein, const QVariant &arg)
{
    // QML signals take their declared type; `var` parameters a QVariant.
    bool ok = false;
    // An invalid QVariant means a signal without arguments. A type other than int, QString or bool
    // leaves ok false and ends in the same error as a missing signal.
    if (!arg.isValid())
        ok = QMetaObject::invokeMethod(item, sein);
    else if (arg.typeId() == QMetaType::Int)
        ok = QMetaObject::invokeMethod(item, sein, Q_ARG(int, arg.toInt()));
    else if (arg.typeId() == QMetaType::QString)
        ok = QMetaObject::invokeMethod(item, sein, Q_ARG(QString, arg.toString()));
    else if (arg.typeId() == QMetaType::Bool)
        ok = QMetaObject::invokeMethod(item, sein, Q_ARG(bool, arg.toBool()));
    if (!ok)
        throw Fout(
            QStringLiteral("'%1' has no signal %2").arg(item->objectName(), QString::fromLatin1(sein)).toStdString());
    wag(30);
}

void Bestuurder::tik(QQuickItem *veld, const QString &teks)
{
    // The field's own input takes the text; the kit's Veld reports it as edited.
    if (QQuickItem *invoer = veld->findChild<QQuickItem *>(QStringLiteral("invoer"))) {
        invoer->forceActiveFocus();
        invoer->setProperty("text", teks);
    }
    // Sent also when the field has no inner input, so the signal alone then carries the text.
    sein(veld, "change", teks);
}

QString Bestuurder::teks(const QString &naam, QQuickItem *binne)
{
    QQuickItem *item = vind(naam, binne);
    const QVariant t = item->property("text");
    // Falls back to the property "teks" when the item has no "text"; with neither, the result is
    // an empty string.
    return t.isValid() ? t.toString() : item->property("teks").toString();
}

QImage Bestuurder::prent()
{
    return m_venster.grabWindow();
}

QString Bestuurder::skiet(const QString &stap)
{
    wag(350); // transitions and faded colours have settled
    // The counter is raised first, so the first picture is 01: role gasheer and step "tuis" give
    // gasheer-01-tuis.png. The numbers keep the pictures in the order they were taken.
    QString pad =
        QStringLiteral("%1/%2-%3-%4.png").arg(m_gids, m_rol).arg(++m_nommer, 2, 10, QLatin1Char('0')).arg(stap);
    if (!prent().save(pad))
        throw Fout(QStringLiteral("cannot save %1").arg(pad).toStdString());
    return pad;
}

} // namespace brenvala::e2e
