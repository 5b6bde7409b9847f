/*
 * Turns the platform's input method into one height that QML can bind to. The height depends on
 * both visibility and rectangle, so a change of either raises the same signal.
 */
#include "ui/kit/Sleutelbord.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QRectF>

namespace brenvala::ui::kit {

Sleutelbord::Sleutelbord()
{
    QInputMethod *invoer = QGuiApplication::inputMethod();
    connect(invoer, &QInputMethod::visibleChanged, this, &Sleutelbord::hoogteChanged);
    connect(invoer, &QInputMethod::keyboardRectangleChanged, this, &Sleutelbord::hoogteChanged);
}

Sleutelbord *Sleutelbord::create(QQmlEngine *, QJSEngine *)
{
    // A new object each time; the QML engine that asked for it owns it.
    return new Sleutelbord;
}

double Sleutelbord::hoogte() const
{
    const QInputMethod *invoer = QGuiApplication::inputMethod();
    return invoer->isVisible() ? invoer->keyboardRectangle().height() : 0;
}

void Sleutelbord::versteek() const
{
    QGuiApplication::inputMethod()->hide();
}

} // namespace brenvala::ui::kit
