/*
 * Runs one table of inputs through sonderEmoji and compares each result with the text expected:
 * emoji and other pictographs go, arrows and currency signs stay, and the whitespace around a
 * removed character is tidied up.
 */
#include "ui/kit/Spraak.h"

#include <gtest/gtest.h>

using brenvala::ui::kit::sonderEmoji;

namespace {

struct Geval {
    QString in;
    QString uit;
};

TEST(SonderEmoji, GeeDieGesprokeVorm)
{
    // U+FE0F is dropped by itself, so U+203C and the keycap's 1 and U+20E3 survive it, while
    // U+2764 goes too. Runs of space, tab, newline and U+00A0 become one space and vanish at the
    // ends; \r, U+2009 and U+3000 are kept.
    const Geval gevalle[] = {
        {u""_qs, u""_qs},
        {u"🔒"_qs, u""_qs},
        {u"🧾"_qs, u""_qs},
        {u"Merk as afgehandel ✓"_qs, u"Merk as afgehandel"_qs},
        {u"⚡ Kies vinnig vir almal"_qs, u"Kies vinnig vir almal"_qs},
        {u"📤 Voer uit as sigblad (CSV)"_qs, u"Voer uit as sigblad (CSV)"_qs},
        {u"🔒  Privaat"_qs, u"Privaat"_qs},
        {u"Stoor en gaan voort →"_qs, u"Stoor en gaan voort →"_qs},
        {u"← Terug"_qs, u"← Terug"_qs},
        {u"+ Voeg item by"_qs, u"+ Voeg item by"_qs},
        {u"Gemaak in Suid-Afrika 🇿🇦"_qs, u"Gemaak in Suid-Afrika"_qs},
        {QString::fromUtf16(u"\u2764\uFE0F"), u""_qs},
        {QString::fromUtf16(u"\u203C\uFE0F"), QString::fromUtf16(u"\u203C")},
        {QString::fromUtf16(u"1\uFE0F\u20E3"), QString::fromUtf16(u"1\u20E3")},
        {QString::fromUtf16(u"a 👨\u200D👩\u200D👧 b"), u"a b"_qs},
        {u"25°C"_qs, u"25C"_qs},
        {u"5 €"_qs, u"5 €"_qs},
        {u"© ® ™ ★ ✕"_qs, u""_qs},
        {u"een\ntwee"_qs, u"een twee"_qs},
        {u"een\r\ntwee"_qs, u"een\r twee"_qs},
        {QString::fromUtf16(u" \t\u00A0a \u00A0 b\t "), u"a b"_qs},
        {QString::fromUtf16(u"a\u2009b\u3000c"), QString::fromUtf16(u"a\u2009b\u3000c")},
        {QString::fromUtf16(u"x\U0001D400y"), u"xy"_qs},
        {QString(QChar(0xD800)) + u"a"_qs, u"a"_qs},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.in.toStdString());
        EXPECT_EQ(sonderEmoji(g.in), g.uit);
    }
}

} // namespace
