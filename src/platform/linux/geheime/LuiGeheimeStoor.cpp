#include "platform/linux/geheime/LuiGeheimeStoor.h"

#include "platform/linux/Logboek.h"

#include <QLibrary>

namespace brenvala::linux_host {

LuiGeheimeStoor::LuiGeheimeStoor(Maak maak)
    : m_maak(maak ? std::move(maak) : Maak(laaiSecretService))
{
}

LuiGeheimeStoor::~LuiGeheimeStoor() = default;

GeheimeStoor *LuiGeheimeStoor::stoor()
{
    if (!m_gemaak) {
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
    return s != nullptr ? s->vra(naam) : Antwoord{std::nullopt, true};
}

void LuiGeheimeStoor::vee(const QString &naam)
{
    if (GeheimeStoor *s = stoor())
        s->vee(naam);
}

std::unique_ptr<GeheimeStoor> laaiSecretService()
{
    // Built beside the app; the path is the build's own, never one from outside.
    QLibrary biblioteek(QStringLiteral(BRENVALA_GEHEIME_BIBLIOTEEK));
    biblioteek.setLoadHints(QLibrary::PreventUnloadHint);
    using Maak = GeheimeStoor *(*)();
    const auto maak = reinterpret_cast<Maak>(biblioteek.resolve("brenvala_maak_secret_service"));
    if (!maak) {
        qCWarning(lcPlatform) << "credential store unavailable:" << biblioteek.errorString();
        return nullptr;
    }
    return std::unique_ptr<GeheimeStoor>(maak());
}

} // namespace brenvala::linux_host
