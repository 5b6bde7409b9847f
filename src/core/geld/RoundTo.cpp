/*
 * Maps each rounding step to its size in cents, its stored name and its label. roundToVanNaam
 * compares the text with naam() for every entry of ALLE_ROUNDTO, so reading and writing share one
 * spelling; case matters, and "r5" gives nullopt.
 */
#include "core/geld/RoundTo.h"

#include "core/geld/Taalstaat.h"

namespace brenvala {

qint64 cents(RoundTo r)
{
    switch (r) {
    case RoundTo::NONE:
        return 0;
    case RoundTo::R1:
        return 100;
    case RoundTo::R5:
        return 500;
    case RoundTo::R10:
        return 1000;
    }
    return 0;
}

QString label(RoundTo r)
{
    return r == RoundTo::NONE ? tr(QStringLiteral("Geen"), QStringLiteral("None")) : naam(r);
}

QString naam(RoundTo r)
{
    switch (r) {
    case RoundTo::NONE:
        return QStringLiteral("NONE");
    case RoundTo::R1:
        return QStringLiteral("R1");
    case RoundTo::R5:
        return QStringLiteral("R5");
    case RoundTo::R10:
        return QStringLiteral("R10");
    }
    return {};
}

std::optional<RoundTo> roundToVanNaam(const QString &n)
{
    for (RoundTo r : ALLE_ROUNDTO) {
        if (naam(r) == n)
            return r;
    }
    return std::nullopt;
}

} // namespace brenvala
