#include "installeer/Veranderinge.h"

#include <QLocale>
#include <QStringList>

namespace brenvala::pakket {

namespace {

constexpr qsizetype BREEDTE = 79;

// One note as a bullet, its words wrapped: "  * " before the first line, four blanks
// before the others; a word longer than a line stands on a line of its own.
QString koeël(const QString &teks)
{
    QStringList lyne;
    QString lyn;
    const auto voor = [&lyne] { return lyne.isEmpty() ? QStringLiteral("  * ") : QStringLiteral("    "); };
    for (const QString &woord : teks.split(u' ', Qt::SkipEmptyParts)) {
        if (!lyn.isEmpty() && voor().size() + lyn.size() + 1 + woord.size() > BREEDTE) {
            lyne << voor() + lyn;
            lyn.clear();
        }
        lyn += (lyn.isEmpty() ? QString() : QStringLiteral(" ")) + woord;
    }
    lyne << voor() + lyn;
    return lyne.join(u'\n') + u'\n';
}

QString punte(const ui::oor::Vrystelling &v)
{
    QString uit;
    for (const auto &punt : v.punte)
        uit += koeël(punt.second);
    return uit;
}

} // namespace

QString debianVeranderinge(const QList<ui::oor::Vrystelling> &vrystellings, const VeranderingeKop &kop)
{
    QString uit = QStringLiteral("%1 (%2) stable; urgency=medium\n\n").arg(kop.pakket, kop.weergawe);
    QString ander;
    for (const ui::oor::Vrystelling &v : vrystellings) {
        if (v.weergawe == kop.weergawe)
            uit += punte(v);
        else
            ander += QStringLiteral("\n  %1\n").arg(v.weergawe) + punte(v);
    }
    if (!ander.isEmpty())
        uit += QStringLiteral("\n  Earlier releases:\n") + ander;
    // As Debian dates an entry: "Sun, 27 Dec 2026 09:00:00 +0000", in English.
    const QString datum = QLocale::c().toString(kop.datum.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss +0000"));
    return uit + QStringLiteral("\n -- %1  %2\n").arg(kop.onderhouer, datum);
}

} // namespace brenvala::pakket
