/*
 * Defines the light and dark palettes and gives a palette its text form and its hash. Each of the
 * two is built on first use and then stays at one address, by which Kleur tells them apart.
 */
#include "ui/kit/Palet.h"

namespace brenvala::ui::kit {

namespace {

QColor argb(QRgb waarde)
{
    // The QColor constructor for a QRgb ignores alpha; fromRgba keeps it.
    return QColor::fromRgba(waarde);
}

} // namespace

QString Palet::toString() const
{
    const auto k = [](const QColor &c) { return c.name(QColor::HexArgb); };
    return QStringLiteral("Palet(papier=%1, strokie=%2, ink=%3, grys=%4, lyn=%5, tamatie=%6, "
                          "tamatieSag=%7, mosterd=%8, isDonker=%9, opTamatie=%10)")
        .arg(k(papier), k(strokie), k(ink), k(grys), k(lyn), k(tamatie), k(tamatieSag), k(mosterd),
             isDonker ? QStringLiteral("true") : QStringLiteral("false"), k(opTamatie));
}

size_t qHash(const Palet &p, size_t seed) noexcept
{
    // rgba() has 8 bits a channel, so colours that differ more finely share a hash and are left to
    // operator== to tell apart.
    return qHashMulti(seed, p.papier.rgba(), p.strokie.rgba(), p.ink.rgba(), p.grys.rgba(), p.lyn.rgba(),
                      p.tamatie.rgba(), p.tamatieSag.rgba(), p.mosterd.rgba(), p.isDonker, p.opTamatie.rgba());
}

const Palet &ligPalet()
{
    // Values go to the fields by position, in the order of Palet; two swapped colours would still
    // compile.
    static const Palet palet{argb(0xFFFBF6EE), argb(0xFFFFFFFF), argb(0xFF1F1B16),
                             argb(0xFF736A60), argb(0xFFE6DDD0), argb(0xFFC8441F),
                             argb(0xFFFBE3DA), argb(0xFFF2B33D), false,
                             argb(0xFFFFFFFF)};
    return palet;
}

const Palet &donkerPalet()
{
    // Only mosterd has the same value as in the light palette; opTamatie repeats this palette's
    // papier.
    static const Palet palet{argb(0xFF16130F), argb(0xFF231F1A), argb(0xFFF3ECE2),
                             argb(0xFFA39A8F), argb(0xFF3A332B), argb(0xFFFF6B43),
                             argb(0xFF41241A), argb(0xFFF2B33D), true,
                             argb(0xFF16130F)};
    return palet;
}

} // namespace brenvala::ui::kit
