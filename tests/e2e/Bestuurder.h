#pragma once

#include "../ui/SigbareTekste.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace brenvala::e2e {

// A step that could not be done as a user would do it.
struct Fout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Works one app window as a user would: finds what it shows by object name or accessible
// name, sets fields and presses buttons through the items' own signals, and waits for the
// screen to follow. Only what is visible counts.
class Bestuurder
{
public:
    Bestuurder(QQuickWindow &venster, QString skoteGids, QString rol);

    // Serves events until `klaar` holds; throws with `wat` past `ms`.
    void wagTot(const std::function<bool()> &klaar, const QString &wat, int ms = 60000);
    void wag(int ms);

    // The visible item of that object name (waiting for it to show), below `binne` when given.
    QQuickItem *vind(const QString &naam, QQuickItem *binne = nullptr, int ms = 5000);
    QQuickItem *vindDalk(const QString &naam, QQuickItem *binne = nullptr) const;
    // The visible item whose accessible name is `naam`.
    QQuickItem *vindSpraak(const QString &naam, int ms = 5000);
    // Any object of the window (dialogs are no items), by object name.
    QObject *vindObjek(const QString &naam, int ms = 5000);

    // Presses a visible, enabled button (its `clicked` signal).
    void druk(const QString &naam, QQuickItem *binne = nullptr);
    void druk(QQuickItem *item);
    // Emits a signal of the item with the arguments a user's action gives it.
    void sein(QQuickItem *item, const char *sein, const QVariant &arg = {});
    // Types `teks` into a field (the kit's Veld): its text edited, as the keyboard would.
    void tik(QQuickItem *veld, const QString &teks);
    QString teks(const QString &naam, QQuickItem *binne = nullptr);

    // Saves the window as "<rol>-<nn>-<stap>.png" in the screenshot folder.
    QString skiet(const QString &stap);
    QImage prent();

    QQuickWindow &venster() { return m_venster; }
    // Every visible item below `wortel` (the window's content when null), depth first.
    QList<QQuickItem *> sigbaar(QQuickItem *wortel) const;

private:
    QQuickWindow &m_venster;
    QString m_gids;
    QString m_rol;
    int m_nommer = 0;
};

using test::sigbareTekste;

} // namespace brenvala::e2e
