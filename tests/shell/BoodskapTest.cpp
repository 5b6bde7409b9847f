/*
 * Checks how the shell finds a message code in free text, describes it in the current language and
 * remembers it, and how route strings turn into a kind with an argument and back. The code tests
 * build real codes with Codec and SettledCodec and bury them in other text, so encoder and finder
 * are tested against each other. No app is started; the tests call the functions directly.
 */
#include "ShellToets.h"

#include "shell/Boodskap.h"
#include "shell/Roetes.h"

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// The defaults match the texts expected below, Thandi and 3 items; a test passes its own values
// only where the description has to change.
QString bill(const QString &gasheer = QStringLiteral("Thandi"), int items = 3)
{
    return Codec::encodeBill(rekening(QStringLiteral("ABC234"), gasheer, items));
}

// Place counts only between codes of one kind: of two bills the first wins, but a settlement wins
// over picks or a bill standing before it.
TEST(VindBrenvalaKode, FindsTheFirstCodeByKindThenPlace)
{
    const QString b = bill();
    const QString b2 = Codec::encodeBill(rekening(QStringLiteral("XYZ789")));
    const QString k = Codec::encodeClaim(keuse(QStringLiteral("ABC234"), QStringLiteral("Sipho")));
    const QString s = SettledCodec::encode(afhandeling());
    // A prefix needs a code character straight after it, so a bare QZ1: gives nothing. The code
    // then runs to the first character outside its alphabet: QZ1:abc-_9!rest gives QZ1:abc-_9, and
    // the padding in QZ1:abc== is dropped.
    struct Geval {
        QString teks;
        std::optional<QString> kode;
    } gevalle[] = {
        {QStringLiteral("niks hier nie"), std::nullopt},
        {QStringLiteral("eindig op QZ1:"), std::nullopt},
        {QStringLiteral("QZ1: met spasie"), std::nullopt},
        {QStringLiteral("QZ1:abc-_9!rest"), QStringLiteral("QZ1:abc-_9")},
        {QStringLiteral("QZ1:abc#x"), QStringLiteral("QZ1:abc")},
        {QStringLiteral("QZ1:abc=="), QStringLiteral("QZ1:abc")},
        {QStringLiteral("https://brenvala.example/t#") + b + QStringLiteral("\n"), b},
        {b2 + u' ' + b, b2},
        {k + QStringLiteral(" later ") + s, s},
        {b + u' ' + s, s},
        {QStringLiteral("QZK:x"), QStringLiteral("QZK:x")},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.teks.left(60).toStdString());
        EXPECT_EQ(vindBrenvalaKode(g.teks), g.kode);
    }
}

TEST(BeskryfBoodskap, DescribesEachKindInTheCurrentLanguage)
{
    const QString s = SettledCodec::encode(afhandeling());
    const QString b = bill();
    const QString k = Codec::encodeClaim(keuse(QStringLiteral("ABC234"), QStringLiteral("Sipho")));
    EXPECT_EQ(beskryfBoodskap(s), QStringLiteral("Die afhandeling van Thandi se rekening"));
    EXPECT_EQ(beskryfBoodskap(b), QStringLiteral("Thandi se rekening (3 items)"));
    EXPECT_EQ(beskryfBoodskap(k), QStringLiteral("Sipho se keuse"));
    EXPECT_EQ(beskryfBoodskap(bill(QStringLiteral("Thandi"), 1)), QStringLiteral("Thandi se rekening (1 items)"));
    {
        // Lasts to the end of the block; the check after it expects Afrikaans again. The language
        // is applied at the call, so the same codes give new texts.
        TaalVir en(Taal::EN);
        EXPECT_EQ(beskryfBoodskap(s), QStringLiteral("The settlement of Thandi's bill"));
        EXPECT_EQ(beskryfBoodskap(b), QStringLiteral("Thandi's bill (3 items)"));
        EXPECT_EQ(beskryfBoodskap(k), QStringLiteral("Sipho's picks"));
    }
    // A damaged settlement code gives way to the bill in the same text.
    EXPECT_EQ(beskryfBoodskap(QStringLiteral("QZA:AAAA ") + b), QStringLiteral("Thandi se rekening (3 items)"));
    // With all three kinds damaged there is nothing to fall back on, so there is no description at
    // all.
    EXPECT_EQ(beskryfBoodskap(QStringLiteral("QZA:AAAA QZ1:BBBB QZK:CCCC")), std::nullopt);
}

TEST(OnthouKode, WritesOnlyWhenThereIsACode)
{
    GeheueVoorkeure p;
    onthouKode(p, QStringLiteral("QZK:eerste"));
    EXPECT_EQ(p.getString(QStringLiteral("knipbordKode"), std::nullopt), QStringLiteral("QZK:eerste"));
    // Text without a code must not wipe the code remembered earlier.
    onthouKode(p, QStringLiteral("geen kode"));
    EXPECT_EQ(p.getString(QStringLiteral("knipbordKode"), std::nullopt), QStringLiteral("QZK:eerste"));
    // Only the code is stored: the link before it and the full stop after it fall away.
    onthouKode(p, QStringLiteral("sien https://x/t#QZ1:tweede."));
    EXPECT_EQ(p.getString(QStringLiteral("knipbordKode"), std::nullopt), QStringLiteral("QZ1:tweede"));
}

TEST(Roetes, EveryRouteStringMatchesItsKind)
{
    using roete::Soort;
    // Matching is exact and minds letter case, so profielx and Tip are unknown. Only the first
    // colon splits, which keeps GASHEER:ABC whole as one argument, and the argument isn't trimmed:
    // the space after Sipho stays.
    struct Geval {
        QString roete;
        Soort soort;
        QString argument;
    } gevalle[] = {
        {QStringLiteral("tip"), Soort::TIP, {}},
        {QStringLiteral("instellings"), Soort::INSTELLINGS, {}},
        {QStringLiteral("privaatheid"), Soort::PRIVAATHEID, {}},
        {QStringLiteral("oor"), Soort::OOR, {}},
        {QStringLiteral("lisensies"), Soort::LISENSIES, {}},
        {QStringLiteral("profiel"), Soort::PROFIEL, {}},
        {QStringLiteral("profiel:skandeer"), Soort::PROFIEL, QStringLiteral("skandeer")},
        {QStringLiteral("profiel:"), Soort::PROFIEL, {}},
        {QStringLiteral("profielx"), Soort::ONBEKEND, {}},
        {QStringLiteral("skandeer"), Soort::SKANDEER, {}},
        {QStringLiteral("tafel"), Soort::TAFEL, {}},
        {QStringLiteral("vinnig-kies"), Soort::VINNIG_KIES, {}},
        {QStringLiteral("qr-rekening"), Soort::QR_REKENING, {}},
        {QStringLiteral("skandeer-keuse"), Soort::SKANDEER_KEUSE, {}},
        {QStringLiteral("kies-vir:Sipho "), Soort::KIES_VIR, QStringLiteral("Sipho ")},
        {QStringLiteral("uitslag"), Soort::UITSLAG, {}},
        {QStringLiteral("afgehandel:GASHEER:ABC"), Soort::AFGEHANDEL, QStringLiteral("GASHEER:ABC")},
        {QStringLiteral("geskiedenis"), Soort::GESKIEDENIS, {}},
        {QStringLiteral("geskiedenis:GAS:ABC"), Soort::GESKIEDENIS_ITEM, QStringLiteral("GAS:ABC")},
        {QStringLiteral("kies-naam"), Soort::KIES_NAAM, {}},
        {QStringLiteral("sluitaan"), Soort::SLUITAAN, {}},
        {QStringLiteral("skandeer-rekening"), Soort::SKANDEER_REKENING, {}},
        {QStringLiteral("gas-kies"), Soort::GAS_KIES, {}},
        {QStringLiteral("gas-stuur"), Soort::GAS_STUUR, {}},
        {QStringLiteral("Tip"), Soort::ONBEKEND, {}},
        {QString(), Soort::ONBEKEND, {}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.roete.toStdString());
        EXPECT_EQ(Roetes::pas(g.roete), (RoeteTreffer{g.soort, g.argument}));
        // The route made for a kind and its argument matches as that kind and argument.
        if (g.soort != Soort::ONBEKEND) {
            // Compares kind and argument, not the string, because profiel and profiel: both match
            // as the same kind without an argument.
            EXPECT_EQ(Roetes::pas(Roetes::roete(g.soort, g.argument)), (RoeteTreffer{g.soort, g.argument}));
        }
    }
    EXPECT_EQ(Roetes::roete(Soort::KIES_VIR, QStringLiteral("Sipho ")), QStringLiteral("kies-vir:Sipho "));
    EXPECT_EQ(Roetes::roete(Soort::PROFIEL), QStringLiteral("profiel"));
    EXPECT_EQ(Roetes::roete(Soort::PROFIEL, QStringLiteral("tafel")), QStringLiteral("profiel:tafel"));
    EXPECT_EQ(Roetes::roete(Soort::TIP), QStringLiteral("tip"));
    // The unknown kind has no route to write, which is why the loop above leaves it out of the way
    // back.
    EXPECT_EQ(Roetes::roete(Soort::ONBEKEND), QString());
    EXPECT_EQ(Roetes::naam(Soort::KIES_VIR), QStringLiteral("kies-vir:"));
    EXPECT_EQ(Roetes::naam(Soort::PROFIEL), QStringLiteral("profiel"));
    EXPECT_NE(Roetes::naam(Soort::GESKIEDENIS), Roetes::naam(Soort::GESKIEDENIS_ITEM));
    EXPECT_EQ(Roetes::naam(Soort::GAS_STUUR), QStringLiteral("gas-stuur"));
}

} // namespace
