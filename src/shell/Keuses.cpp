#include "shell/Keuses.h"

#include "stores/instellings/AlgemeneInstellings.h"

namespace brenvala {

QString naam(Modus m)
{
    return m == Modus::TAFEL ? QStringLiteral("TAFEL") : QStringLiteral("PRIVAAT");
}

QString naam(Uitleg u)
{
    switch (u) {
    case Uitleg::KOMPAK:
        return QStringLiteral("KOMPAK");
    case Uitleg::SAKREKENAAR:
        return QStringLiteral("SAKREKENAAR");
    case Uitleg::STANDAARD:
        break;
    }
    return QStringLiteral("STANDAARD");
}

std::optional<Modus> modusVanNaam(const std::optional<QString> &n)
{
    if (!n)
        return std::nullopt;
    for (auto m : {Modus::PRIVAAT, Modus::TAFEL})
        if (naam(m) == *n)
            return m;
    return std::nullopt;
}

std::optional<Uitleg> uitlegVanNaam(const std::optional<QString> &n)
{
    if (!n)
        return std::nullopt;
    for (auto u : {Uitleg::STANDAARD, Uitleg::KOMPAK, Uitleg::SAKREKENAAR})
        if (naam(u) == *n)
            return u;
    return std::nullopt;
}

Modus verstekModus()
{
    return modusVanNaam(QString(AlgemeneInstellings::VERSTEK_MODUS)).value();
}

Uitleg verstekUitleg()
{
    return uitlegVanNaam(QString(AlgemeneInstellings::VERSTEK_UITLEG)).value();
}

QString temaVanNaam(const std::optional<QString> &n)
{
    if (n && (*n == TEMA_LIG || *n == TEMA_DONKER || *n == TEMA_STELSEL))
        return *n;
    return AlgemeneInstellings::VERSTEK_TEMA;
}

} // namespace brenvala
