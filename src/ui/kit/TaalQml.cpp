/*
 * Bridges the core's language state to QML through one process-wide object. It stores nothing
 * itself, so `huidige` is asked of the core at each read, and the core's signal is what makes
 * bindings read again.
 */
#include "ui/kit/TaalQml.h"

#include "core/geld/Taalstaat.h"

#include <QQmlEngine>

namespace brenvala::ui::kit {

QString vertaal(QStringView af, QStringView en)
{
    return brenvala::tr(af.toString(), en.toString());
}

TaalstaatQml::TaalstaatQml()
{
    connect(&brenvala::Taalstaat::instance(), &brenvala::Taalstaat::huidigeChanged, this,
            &TaalstaatQml::huidigeChanged);
}

TaalstaatQml *TaalstaatQml::instance()
{
    static TaalstaatQml *const staat = new TaalstaatQml;
    return staat;
}

TaalstaatQml *TaalstaatQml::create(QQmlEngine *, QJSEngine *)
{
    // The static pointer must outlive any one engine, so the engine may not take the object over.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

int TaalstaatQml::huidige() const
{
    return int(brenvala::Taalstaat::instance().huidige());
}

void TaalstaatQml::setHuidige(int taal)
{
    // Guards the cast: a number that is neither language leaves the current one in place.
    if (taal != int(Taal::AF) && taal != int(Taal::EN))
        return;
    brenvala::Taalstaat::instance().setHuidige(Taal(taal));
}

QString TaalstaatQml::tr(const QString &af, const QString &en) const
{
    return brenvala::tr(af, en);
}

QString TaalstaatQml::kode(int taal) const
{
    return brenvala::kode(Taal(taal));
}

} // namespace brenvala::ui::kit
