/*
 * Holds the one colour object of the process, which points at the light or the dark palette and
 * signals when that changes.
 */
#include "ui/kit/Kleur.h"

#include <QQmlEngine>

namespace brenvala::ui::kit {

Kleur *Kleur::instance()
{
    static Kleur *const kleur = new Kleur;
    return kleur;
}

Kleur *Kleur::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void Kleur::setDonker(bool donker)
{
    const Palet *nuut = donker ? &brenvala::ui::kit::donkerPalet() : &brenvala::ui::kit::ligPalet();
    // Comparing addresses is enough, as each palette function returns its one static object.
    if (nuut == m_palet)
        return;
    m_palet = nuut;
    emit paletChanged();
}

} // namespace brenvala::ui::kit
