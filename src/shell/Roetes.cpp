/*
 * Translates between route strings and their kind and argument through one table. pas reads a
 * string into a kind, roete builds the string for a kind, and naam gives the key of a kind; since
 * all three walk the same rows, a new route needs one row here besides its enum value.
 */
#include "shell/Roetes.h"

namespace brenvala::Roetes {

using roete::Soort;

const QList<Ry> &tabel()
{
    // Row order matters for a kind with two forms: naam returns the first, so the plain "profiel"
    // stands before its prefix form.
    static const QList<Ry> t = {
        {Soort::TIP, QStringLiteral("tip"), false},
        {Soort::INSTELLINGS, QStringLiteral("instellings"), false},
        {Soort::PRIVAATHEID, QStringLiteral("privaatheid"), false},
        {Soort::OOR, QStringLiteral("oor"), false},
        {Soort::LISENSIES, QStringLiteral("lisensies"), false},
        {Soort::PROFIEL, QStringLiteral("profiel"), false},
        {Soort::PROFIEL, QStringLiteral("profiel:"), true},
        {Soort::SKANDEER, QStringLiteral("skandeer"), false},
        {Soort::TAFEL, QStringLiteral("tafel"), false},
        {Soort::VINNIG_KIES, QStringLiteral("vinnig-kies"), false},
        {Soort::QR_REKENING, QStringLiteral("qr-rekening"), false},
        {Soort::SKANDEER_KEUSE, QStringLiteral("skandeer-keuse"), false},
        {Soort::KIES_VIR, QStringLiteral("kies-vir:"), true},
        {Soort::UITSLAG, QStringLiteral("uitslag"), false},
        {Soort::AFGEHANDEL, QStringLiteral("afgehandel:"), true},
        {Soort::GESKIEDENIS, QStringLiteral("geskiedenis"), false},
        {Soort::GESKIEDENIS_ITEM, QStringLiteral("geskiedenis:"), true},
        {Soort::KIES_NAAM, QStringLiteral("kies-naam"), false},
        {Soort::SLUITAAN, QStringLiteral("sluitaan"), false},
        {Soort::SKANDEER_REKENING, QStringLiteral("skandeer-rekening"), false},
        {Soort::GAS_KIES, QStringLiteral("gas-kies"), false},
        {Soort::GAS_STUUR, QStringLiteral("gas-stuur"), false},
    };
    return t;
}

RoeteTreffer pas(const QString &roete)
{
    for (const Ry &r : tabel()) {
        // Only the matched prefix is cut, so "profiel:geskiedenis:7" gives PROFIEL with
        // "geskiedenis:7", which is itself a route.
        if (r.voorvoegsel ? roete.startsWith(r.patroon) : roete == r.patroon)
            return {r.soort, r.voorvoegsel ? roete.mid(r.patroon.size()) : QString()};
    }
    // No row matched, as with an empty string, so the kind stays ONBEKEND.
    return {};
}

QString naam(Soort soort)
{
    for (const Ry &r : tabel())
        if (r.soort == soort)
            return r.patroon;
    return {};
}

QString roete(Soort soort, const QString &argument)
{
    // The row of the kind's form: with a prefix when there is an argument.
    const Ry *ry = nullptr;
    for (const Ry &r : tabel()) {
        if (r.soort != soort)
            continue;
        // The first row of the kind is kept as a fallback and gives way to one whose form fits.
        // PROFIEL with "tafel" moves on from "profiel" to "profiel:", while TAFEL with an argument
        // stays on its only row and loses the argument.
        if (!ry || r.voorvoegsel == !argument.isEmpty())
            ry = &r;
        if (r.voorvoegsel == !argument.isEmpty())
            break;
    }
    // ONBEKEND has no row and gives an empty route.
    if (!ry)
        return {};
    return ry->voorvoegsel ? ry->patroon + argument : ry->patroon;
}

} // namespace brenvala::Roetes
