/*
 * Checks how a Strokie becomes plain text, and that Strokie and StrokiePersoon behave as values
 * when copied, compared, hashed and printed. One helper fills the fixed parts, so the cases differ
 * in people and payment lines alone.
 */
#include "core/platform/Strokie.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

Strokie strokie(QList<StrokiePersoon> mense, QList<QString> betaal)
{
    return Strokie{QStringLiteral("Thandi se tafel"),
                   QStringLiteral("7 Maart 2025 · 19:05"),
                   {{QStringLiteral("Rekening"), QStringLiteral("R 205,00")}},
                   {QStringLiteral("Totaal"), QStringLiteral("R 182,95")},
                   std::move(mense),
                   std::move(betaal)};
}

TEST(Strokie, AsPlainText)
{
    const QList<StrokiePersoon> twee = {{QStringLiteral("Ann"),
                                         QStringLiteral("R 152,95"),
                                         true,
                                         {{QStringLiteral("Burger"), QStringLiteral("R 120,00")}}},
                                        {QStringLiteral("Ben"), QStringLiteral("R 30,00"), false, {}}};
    // The text takes the title, subtitle, people, total and payment lines. The summary row
    // Rekening and Ann's item Burger are in the data but not in the text.
    const struct {
        const char *naam;
        Strokie s;
        const char *teks;
    } gevalle[] = {
        {"nobody", strokie({}, {}), "Thandi se tafel\n7 Maart 2025 · 19:05\n\nTotaal: R 182,95"},
        {"people, paid mark", strokie(twee, {}),
         "Thandi se tafel\n7 Maart 2025 · 19:05\n\nAnn: R 152,95 ✓\nBen: R 30,00\nTotaal: R 182,95"},
        {"payment lines", strokie(twee, {QStringLiteral("FNB 123"), QStringLiteral("  Tak 250655  ")}),
         "Thandi se tafel\n7 Maart 2025 · 19:05\n\nAnn: R 152,95 ✓\nBen: R 30,00\nTotaal: R 182,95\n\nFNB 123\n"
         "  Tak 250655"},
        {"blank payment lines trimmed away", strokie({}, {QStringLiteral(" "), QStringLiteral("\t\u00A0\u2028\u001F")}),
         "Thandi se tafel\n7 Maart 2025 · 19:05\n\nTotaal: R 182,95"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // Blanks at the end of the whole text go while inner ones stay: the Tak line keeps its two
        // leading spaces and loses the last two. When all payment lines are blank, the gap before
        // them goes too, even for U+00A0, U+2028 and U+001F.
        EXPECT_EQ(alsTeks(g.s), QString::fromUtf8(g.teks));
    }
}

TEST(Strokie, ValueSemantics)
{
    const StrokiePersoon ann{
        QStringLiteral("Ann"), QStringLiteral("R 1,00"), false, {{QStringLiteral("Bier"), QStringLiteral("R 1,00")}}};
    StrokiePersoon ander = ann;
    // Writing to the copy must leave `ann` as it was, though Qt lists share their data until one
    // is changed.
    ander.items[0].second = QStringLiteral("R 2,00");
    EXPECT_EQ(strokie({ann}, {}), strokie({ann}, {}));
    EXPECT_NE(strokie({ann}, {}), strokie({ander}, {}));
    EXPECT_EQ(qHash(strokie({ann}, {})), qHash(strokie({ann}, {})));
    // The two equal ones fall together, which needs equal hashes as well as ==.
    EXPECT_EQ(QSet<Strokie>({strokie({ann}, {}), strokie({ann}, {}), strokie({ander}, {})}).size(), 2);
    EXPECT_EQ(toString(ann),
              QStringLiteral("StrokiePersoon(naam=Ann, bedrag=R 1,00, betaal=false, items=[(Bier, R 1,00)])"));
    EXPECT_EQ(
        toString(Strokie{"T", "O", {}, {"Totaal", "R 0,00"}, {}, {"x"}}),
        QStringLiteral("Strokie(titel=T, onderskrif=O, opsomming=[], totaal=(Totaal, R 0,00), mense=[], betaal=[x])"));
}

} // namespace
