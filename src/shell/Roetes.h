#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace brenvala::roete {
Q_NAMESPACE
// Every kind of route on the back stack, in the order the route switch tests them.
enum class Soort {
    TIP,
    INSTELLINGS,
    PRIVAATHEID,
    OOR,
    LISENSIES,
    PROFIEL, // "profiel" or "profiel:" + the route to continue to
    SKANDEER,
    TAFEL,
    VINNIG_KIES,
    QR_REKENING,
    SKANDEER_KEUSE,
    KIES_VIR, // "kies-vir:" + a person's name
    UITSLAG,
    AFGEHANDEL, // "afgehandel:" + a history entry id
    GESKIEDENIS,
    GESKIEDENIS_ITEM, // "geskiedenis:" + a history entry id
    KIES_NAAM,
    SLUITAAN,
    SKANDEER_REKENING,
    GAS_KIES,
    GAS_STUUR,
    ONBEKEND,
};
Q_ENUM_NS(Soort)
} // namespace brenvala::roete

namespace brenvala {

// One matched route: its kind and, for a prefixed route, the rest of the string whole.
struct RoeteTreffer {
    roete::Soort soort = roete::Soort::ONBEKEND;
    QString argument;
    bool operator==(const RoeteTreffer &) const = default;
};

namespace Roetes {

// One row of the route table: the exact route, or the prefix of a route with an argument.
struct Ry {
    roete::Soort soort;
    QString patroon;
    bool voorvoegsel;
};

// The route table in matching order.
const QList<Ry> &tabel();
// The first row that matches: equality for plain routes, "starts with" for prefixes.
RoeteTreffer pas(const QString &roete);
// The table's name of a kind: the plain route, or the prefix with its colon
// ("kies-vir:"; "profiel" for both profile forms); "" for ONBEKEND. The QML route table
// is keyed on it.
QString naam(roete::Soort soort);
// The route of a kind: its plain route, or its prefix followed by `argument` ("kies-vir:"
// + a name; "profiel:" + the route to go on to, "profiel" without one). Every route the
// app pushes is made here.
QString roete(roete::Soort soort, const QString &argument = {});

} // namespace Roetes
} // namespace brenvala
