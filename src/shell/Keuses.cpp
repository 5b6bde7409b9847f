/*
 * Turns the mode, layout and theme choices into their stored names and back. The lookups compare
 * the text with what naam gives for each constant, so both directions share one spelling.
 */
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
        // Leaves the switch for the return below, which also answers for a value outside the enum.
        break;
    }
    return QStringLiteral("STANDAARD");
}

std::optional<Modus> modusVanNaam(const std::optional<QString> &n)
{
    if (!n)
        return std::nullopt;
    // A constant left out of this list could be stored but not read back. Case counts: "TAFEL"
    // matches, "tafel" gives none.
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

QString naam(TemaKeuse t)
{
    switch (t) {
    case TemaKeuse::LIG:
        return QStringLiteral("LIG");
    case TemaKeuse::DONKER:
        return QStringLiteral("DONKER");
    case TemaKeuse::STELSEL:
        break;
    }
    return QStringLiteral("STELSEL");
}

std::optional<TemaKeuse> temaVanNaam(const std::optional<QString> &n)
{
    if (!n)
        return std::nullopt;
    for (auto t : {TemaKeuse::STELSEL, TemaKeuse::LIG, TemaKeuse::DONKER})
        if (naam(t) == *n)
            return t;
    return std::nullopt;
}

Modus verstekModus()
{
    // value() throws if the default text names no constant, so the two must be renamed together.
    return modusVanNaam(QString(AlgemeneInstellings::VERSTEK_MODUS)).value();
}

Uitleg verstekUitleg()
{
    return uitlegVanNaam(QString(AlgemeneInstellings::VERSTEK_UITLEG)).value();
}

TemaKeuse verstekTema()
{
    return temaVanNaam(QString(AlgemeneInstellings::VERSTEK_TEMA)).value();
}

} // namespace brenvala
