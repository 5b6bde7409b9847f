/*
 * Passes device calls on to the services last set, or to the default when there are none. The
 * pointer is looked up at each call, so a switch works at once.
 */
#include "ui/kit/LocalToestel.h"

#include "core/platform/NulToestel.h"

#include <QQmlEngine>

namespace brenvala::ui::kit {

namespace {
// Borrowed: replacing it does not delete the former object.
Toestel *g_toestel = nullptr;
}

LocalToestel *LocalToestel::instance()
{
    static LocalToestel *const local = new LocalToestel;
    return local;
}

LocalToestel *LocalToestel::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void LocalToestel::stel(Toestel *nuut)
{
    g_toestel = nuut;
    emit instance()->toestelChanged();
}

Toestel &LocalToestel::toestel()
{
    return g_toestel ? *g_toestel : verstekToestel();
}

QVariant LocalToestel::leesKnipbord()
{
    const auto teks = toestel().leesKnipbord();
    // An invalid QVariant keeps "no text" apart from an empty text.
    return teks ? QVariant(*teks) : QVariant();
}

} // namespace brenvala::ui::kit
