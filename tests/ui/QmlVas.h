#pragma once

#include <QAccessible>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace brenvala::test {

// Loads one QML component of the module "Brenvala" into an offscreen window, with the
// language, palette and size rules reset, and finds, clicks and types in what it shows.
class QmlVas
{
public:
    explicit QmlVas(QSize grootte = {393, 852});
    ~QmlVas();

    // `qml` is the body after the imports, e.g. "Knoppie { teks: 'Stoor' }".
    QQuickItem *laai(const QString &qml, const QVariantMap &eienskappe = {});
    QQuickWindow *venster() const { return m_venster.get(); }
    QQmlEngine &engine() { return m_engine; }
    QQuickItem *wortel() const { return m_wortel; }

    // The item (or popup content) with this object name, anywhere in the window.
    QQuickItem *vind(const QString &objectName) const;
    // The item whose accessible name is `naam`.
    QQuickItem *vindSpraak(const QString &naam) const;
    // Every item in the window, depth first.
    QList<QQuickItem *> items() const;

    void klik(QQuickItem *item, QPointF plek = {-1, -1});
    void klikBy(QPointF toneelPlek);
    void tik(QQuickItem *invoer, const QString &teks);
    // Lets bindings, polish and a frame run; with `ms`, moves the animation clock that far
    // on, a frame at a time, as a screen would see that time pass (no waiting on the wall
    // clock). Animations and QML Timer items run on that clock, and so do the toasts' times
    // and the timers of AnimasieKlok::tyd() (a model's timer source).
    void wag(int ms = 0);
    QImage prent();

private:
    void raam();

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_venster;
    QQuickItem *m_wortel = nullptr;
    QList<QByteArray> m_waarskuwings;
    std::function<void()> m_vorigeRaam;
};

// The pixel colour at a point of an item (scene coordinates of its centre when none given).
QColor kleurBy(const QImage &prent, QQuickItem *item, QPointF plek);

// Every node a screen reader reaches below `iface` that is not invisible, as spraakNode's
// "role name", depth first.
void spraakBoom(QAccessibleInterface *iface, QStringList &uit);
QString spraakNode(QAccessible::Role rol, const QString &naam);

} // namespace brenvala::test
