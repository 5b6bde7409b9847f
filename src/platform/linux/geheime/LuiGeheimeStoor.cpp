/*
 * Puts off making the real store until a call needs it, then forwards to it. The three public
 * calls go through the private stoor(), which keeps the result, a failure included.
 */
#include "platform/linux/geheime/LuiGeheimeStoor.h"

#include "platform/linux/Biblioteek.h"

namespace brenvala::linux_host {

LuiGeheimeStoor::LuiGeheimeStoor(Maak maak) : m_maak(maak ? std::move(maak) : Maak(laaiSecretService)) {}

LuiGeheimeStoor::~LuiGeheimeStoor() = default;

GeheimeStoor *LuiGeheimeStoor::stoor()
{
    if (!m_gemaak) {
        // Set before the factory runs, so that a null result is kept and not tried again.
        m_gemaak = true;
        m_stoor = m_maak();
    }
    return m_stoor.get();
}

bool LuiGeheimeStoor::stoor(const QString &naam, const QString &waarde)
{
    GeheimeStoor *s = stoor();
    return s != nullptr && s->stoor(naam, waarde);
}

GeheimeStoor::Antwoord LuiGeheimeStoor::vra(const QString &naam)
{
    GeheimeStoor *s = stoor();
    // Without a store the answer counts as refused, which differs from a secret that does not
    // exist.
    return s != nullptr ? s->vra(naam) : Antwoord{std::nullopt, true};
}

void LuiGeheimeStoor::vee(const QString &naam)
{
    if (GeheimeStoor *s = stoor())
        s->vee(naam);
}

std::unique_ptr<GeheimeStoor> laaiSecretService()
{
    return maakUitBiblioteek<GeheimeStoor>(BRENVALA_GEHEIME_BIBLIOTEEK, "brenvala_maak_secret_service",
                                           "credential store");
}

} // namespace brenvala::linux_host
