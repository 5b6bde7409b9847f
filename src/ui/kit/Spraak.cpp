/*
 * Cleans a label in two passes, characters first and spaces second, so that the gap a removed
 * emoji leaves closes up as well.
 */
#include "ui/kit/Spraak.h"

#include <QQmlEngine>

namespace brenvala::ui::kit {

QString sonderEmoji(const QString &s)
{
    QString gefilter;
    gefilter.reserve(s.size());
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        // Characters beyond the basic plane come as two surrogates, and both halves go. The two
        // code points are named because their category is not Symbol_Other.
        if (c.isSurrogate() || u == 0x200D || u == 0xFE0F || c.category() == QChar::Symbol_Other)
            continue;
        gefilter.append(c);
    }

    QString uit;
    uit.reserve(gefilter.size());
    bool skeier = false;
    for (const QChar c : std::as_const(gefilter)) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n' || u == 0x00A0) {
            skeier = true;
            continue;
        }
        // Written only before a following character, so no space leads or trails.
        if (skeier && !uit.isEmpty())
            uit.append(u' ');
        skeier = false;
        uit.append(c);
    }
    return uit;
}

Spraak *Spraak::create(QQmlEngine *, QJSEngine *)
{
    return new Spraak;
}

} // namespace brenvala::ui::kit
