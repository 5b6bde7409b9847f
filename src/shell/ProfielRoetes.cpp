/*
 * Saves or wipes the profile, carries the name over to the split store and then leaves the profile
 * screen. Where it goes depends on the route on top: the argument of a "profiel:" route is the
 * next screen, and without one it goes back.
 */
#include "shell/ProfielRoetes.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "shell/Navigasie.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"
#include "stores/StoorFout.h"
#include "stores/instellings/AlgemeneInstellings.h"

namespace brenvala {

using roete::Soort;

ProfielRoetes::ProfielRoetes(Toestel &toestel, SplitStore &split, HistoryStore &history, ProfielStore &profiel,
                             Navigasie &navigasie, QObject *parent)
    : QObject(parent), m_toestel(toestel), m_split(split), m_history(history), m_profiel(profiel),
      m_navigasie(navigasie)
{
}

bool ProfielRoetes::profielEersteKeer() const
{
    const RoeteTreffer t = m_navigasie.treffer();
    return t.soort == Soort::PROFIEL && !t.argument.trimmed().isEmpty();
}

void ProfielRoetes::stoorProfiel(const Profiel &p)
{
    const RoeteTreffer t = m_navigasie.treffer();
    // For "profiel:tafel" this is "tafel"; on any other kind of route the argument is not a
    // destination.
    const QString volgende = t.soort == Soort::PROFIEL ? t.argument : QString();
    const bool gehou = m_profiel.stoor(p);
    // Takes the name the store now holds rather than the one passed in, and does so even when the
    // write failed.
    m_split.syncName(m_profiel.profiel().naam);
    if (gehou)
        m_toestel.toast(brenvala::tr(QStringLiteral("Profiel gestoor ✓"), QStringLiteral("Profile saved ✓")));
    else
        m_toestel.toast(kanNieStoorNie(), true);
    // Replacing the profile route keeps it out of the way when the user later goes back from the
    // next screen.
    if (!volgende.trimmed().isEmpty())
        m_navigasie.vervang(volgende);
    else
        m_navigasie.terug();
}

void ProfielRoetes::veeProfielUit()
{
    m_profiel.veeUit();
    m_history.veeEieBetaalInfoUit();
    m_split.syncName(QString());
    // The last bill code copied may carry a live-table secret and payment lines.
    (void)AlgemeneInstellings(m_toestel.voorkeure()).vergeetKnipbordKode(); // a failed write leaves a trace
    m_navigasie.terug();
}

} // namespace brenvala
