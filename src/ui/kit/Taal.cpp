/*
 * Gives QML the core's current language without keeping a copy: reads and writes go straight to
 * the core object, and its change signal is passed on, so a change made from C++ reaches the
 * bindings too.
 */
#include "ui/kit/Taal.h"

#include "core/geld/Taalstaat.h"

#include <QQmlEngine>

namespace brenvala::ui {

QString vertaal(QStringView af, QStringView en)
{
    return brenvala::tr(af.toString(), en.toString());
}

Taalstaat::Taalstaat()
{
    connect(&brenvala::Taalstaat::instansie(), &brenvala::Taalstaat::huidigeChanged, this,
            &Taalstaat::huidigeChanged);
}

Taalstaat *Taalstaat::instance()
{
    static Taalstaat *const staat = new Taalstaat;
    return staat;
}

Taalstaat *Taalstaat::create(QQmlEngine *, QJSEngine *)
{
    // Otherwise the engine would own the object and delete it, while instance() still hands it
    // out.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

int Taalstaat::huidige() const
{
    return int(brenvala::Taalstaat::instansie().huidige());
}

void Taalstaat::setHuidige(int taal)
{
    // Any other number is dropped without a signal, and the language stays as it was.
    if (taal != int(Taal::AF) && taal != int(Taal::EN))
        return;
    brenvala::Taalstaat::instansie().setHuidige(Taal(taal));
}

QString Taalstaat::tr(const QString &af, const QString &en) const
{
    return brenvala::tr(af, en);
}

QString Taalstaat::kode(int taal) const
{
    return brenvala::kode(Taal(taal));
}

} // namespace brenvala::ui
