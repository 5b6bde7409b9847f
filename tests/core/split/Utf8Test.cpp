/*
 * Checks the conversions between UTF-16 strings and UTF-8 bytes, and two helpers that cut text
 * without splitting a surrogate pair. The conversions differ from Qt's own in two ways that the
 * tables pin: a lone surrogate is written as U+FFFD, and a leading byte order mark survives
 * decoding. Each test runs a table of named rows, so a failure shows which case broke.
 */
#include "core/split/Utf8.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

struct Geval {
    const char *naam;
    QString teks;
    QByteArray grepe;
};

TEST(Utf8, EncodeWritesReplacementForLoneSurrogates)
{
    const QChar hoog(char16_t(0xD83D));
    const QChar laag(char16_t(0xDE00));
    // A pair becomes one sequence of four bytes: D83D DE00 is U+1F600, written F0 9F 98 80. A half
    // without its partner becomes EF BF BD, and two halves in the wrong order give two of them.
    // The split literal is needed because a hex escape takes in every hex digit that follows, so a
    // "b" straight after \xBD would be read as part of the number.
    const Geval gevalle[] = {
        {"plain", QStringLiteral("Bier"), QByteArray("Bier")},
        {"pair", QString(hoog) + laag, QByteArray("\xF0\x9F\x98\x80")},
        {"high at end", QStringLiteral("a") + hoog, QByteArray("a\xEF\xBF\xBD")},
        {"low alone", QString(laag) + QStringLiteral("b"),
         QByteArray("\xEF\xBF\xBD"
                    "b")},
        {"two highs", QString(hoog) + hoog, QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD")},
        {"reversed pair", QString(laag) + hoog, QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD")},
        {"bom kept", QString(QChar(0xFEFF)) + QStringLiteral("x"), QByteArray("\xEF\xBB\xBFx")},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(naUtf8(g.teks), g.grepe);
    }
    // Qt's own conversion writes "?" here; ours must not.
    EXPECT_EQ(naUtf8(QStringLiteral("a") + hoog), QByteArray("a\xEF\xBF\xBD"));
}

TEST(Utf8, DecodeKeepsLeadingBomAndReplacesMalformed)
{
    const QString fffd(QChar(0xFFFD));
    struct {
        const char *naam;
        QByteArray grepe;
        QString teks; // empty for rows where only "starts with, holds U+FFFD" is fixed
        QString begin;
    } gevalle[] = {
        {"leading bom", QByteArray("\xEF\xBB\xBFQZ"), QString(QChar(0xFEFF)) + QStringLiteral("QZ"), {}},
        {"two boms", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"), QString(QChar(0xFEFF)) + QChar(0xFEFF), {}},
        {"only bom", QByteArray("\xEF\xBB\xBF"), QString(QChar(0xFEFF)), {}},
        {"stray continuation",
         QByteArray("a\x80"
                    "b"),
         QStringLiteral("a") + fffd + QStringLiteral("b"),
         {}},
        {"cut sequence at end", QByteArray("a\xE2\x82"), {}, QStringLiteral("a")},
        {"encoded surrogate", QByteArray("\xED\xA0\x80"), {}, {}},
        {"overlong", QByteArray("\xC0\xAFx"), {}, {}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QString t = vanUtf8(g.grepe);
        // An empty teks selects the looser check. Where begin is empty too, the startsWith test
        // passes for any result, and finding U+FFFD is what counts.
        if (!g.teks.isEmpty()) {
            EXPECT_EQ(t, g.teks);
        } else {
            // How many replacements a cut or surrogate sequence gives is the decoder's choice.
            EXPECT_TRUE(t.startsWith(g.begin));
            EXPECT_TRUE(t.contains(fffd));
        }
    }
    // Empty input is not an error and gives an empty string.
    EXPECT_EQ(vanUtf8(QByteArray()), QString());
    EXPECT_EQ(QString::fromUtf8("\xEF\xBB\xBFx").size(), 1) << "Qt's own decode drops the BOM";
}

} // namespace

namespace {

// The limit n counts UTF-16 units, so one emoji takes two. With "ab", a pair and "c", a cut at 4
// keeps the pair, while a cut at 3 would leave its first half and therefore gives "ab". The name
// of 29 letters and an emoji is 31 units long; cut at 30 it shrinks to 29. A high half at the cut
// goes even when no low half follows it, a low half stays, and n of zero or less gives an empty
// string.
TEST(Utf8, CutNeverEndsInHalfAPair)
{
    const QString lag = QString::fromUtf8("😀"); // one pair
    const QString hoog(QChar(char16_t(0xD83D)));
    const struct {
        const char *naam;
        QString teks;
        qsizetype n;
        QString uit;
    } gevalle[] = {
        {"shorter", QStringLiteral("Ann"), 30, QStringLiteral("Ann")},
        {"exact length", QStringLiteral("Ann"), 3, QStringLiteral("Ann")},
        {"bmp cut exactly", QStringLiteral("Thandi Mokoena"), 6, QStringLiteral("Thandi")},
        {"zero", QStringLiteral("Ann"), 0, QString()},
        {"negative", QStringLiteral("Ann"), -2, QString()},
        {"pair kept whole", QStringLiteral("ab") + lag + QStringLiteral("c"), 4, QStringLiteral("ab") + lag},
        {"pair across the cut goes", QStringLiteral("ab") + lag + QStringLiteral("c"), 3, QStringLiteral("ab")},
        {"only a pair, cut in it", lag, 1, QString()},
        {"emoji name at 30", QString(29, QLatin1Char('x')) + lag, 30, QString(29, QLatin1Char('x'))},
        {"lone high at the cut", QStringLiteral("ab") + hoog + QStringLiteral("cd"), 3, QStringLiteral("ab")},
        {"low half kept (not a pair end)", QString(QChar(char16_t(0xDE00))) + QStringLiteral("ab"), 1,
         QString(QChar(char16_t(0xDE00)))},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(snyUtf16(g.teks, g.n), g.uit);
    }
}

// The first letter is taken by code point, so an emoji or a letter outside the basic plane stays
// whole. The sharp s is kept because its full upper case, "SS", would be two letters. Leading
// spaces are not skipped, empty text gives empty text, and a lone high half comes back unchanged.
TEST(Utf8, InitialIsTheFirstCodePointUpperCased)
{
    const struct {
        const char *naam;
        QString teks;
        QString uit;
    } gevalle[] = {
        {"empty", QString(), QString()},
        {"lower", QStringLiteral("thandi"), QStringLiteral("T")},
        {"upper", QStringLiteral("Ann"), QStringLiteral("A")},
        {"accented", QString::fromUtf8("ëlize"), QString::fromUtf8("Ë")},
        {"sharp s stays one letter", QString::fromUtf8("ßa"), QString::fromUtf8("ß")},
        {"emoji whole", QString::fromUtf8("😀 Ann"), QString::fromUtf8("😀")},
        {"supplementary letter upper-cased", QString::fromUtf8("𐐨x"), QString::fromUtf8("𐐀")},
        {"digit", QStringLiteral("2de"), QStringLiteral("2")},
        {"space first", QStringLiteral(" ann"), QStringLiteral(" ")},
        {"lone high", QString(QChar(char16_t(0xD83D))) + QStringLiteral("a"), QString(QChar(char16_t(0xD83D)))},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(voorletter(g.teks), g.uit);
    }
}

} // namespace
