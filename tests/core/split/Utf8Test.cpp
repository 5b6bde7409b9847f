#include "core/split/Utf8.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

struct Geval {
    const char* naam;
    QString teks;
    QByteArray grepe;
};

TEST(Utf8, EncodeWritesReplacementForLoneSurrogates)
{
    const QChar hoog(char16_t(0xD83D));
    const QChar laag(char16_t(0xDE00));
    const Geval gevalle[] = {
        {"plain", QStringLiteral("Bier"), QByteArray("Bier")},
        {"pair", QString(hoog) + laag, QByteArray("\xF0\x9F\x98\x80")},
        {"high at end", QStringLiteral("a") + hoog, QByteArray("a\xEF\xBF\xBD")},
        {"low alone", QString(laag) + QStringLiteral("b"), QByteArray("\xEF\xBF\xBD" "b")},
        {"two highs", QString(hoog) + hoog, QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD")},
        {"reversed pair", QString(laag) + hoog, QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD")},
        {"bom kept", QString(QChar(0xFEFF)) + QStringLiteral("x"), QByteArray("\xEF\xBB\xBFx")},
    };
    for (const auto& g : gevalle) {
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
        const char* naam;
        QByteArray grepe;
        QString teks; // empty for rows where only "starts with, holds U+FFFD" is fixed
        QString begin;
    } gevalle[] = {
        {"leading bom", QByteArray("\xEF\xBB\xBFQZ"), QString(QChar(0xFEFF)) + QStringLiteral("QZ"), {}},
        {"two boms", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"), QString(QChar(0xFEFF)) + QChar(0xFEFF), {}},
        {"only bom", QByteArray("\xEF\xBB\xBF"), QString(QChar(0xFEFF)), {}},
        {"stray continuation", QByteArray("a\x80" "b"), QStringLiteral("a") + fffd + QStringLiteral("b"), {}},
        {"cut sequence at end", QByteArray("a\xE2\x82"), {}, QStringLiteral("a")},
        {"encoded surrogate", QByteArray("\xED\xA0\x80"), {}, {}},
        {"overlong", QByteArray("\xC0\xAFx"), {}, {}},
    };
    for (const auto& g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QString t = vanUtf8(g.grepe);
        if (!g.teks.isEmpty()) {
            EXPECT_EQ(t, g.teks);
        } else {
            // How many replacements a cut or surrogate sequence gives is the decoder's choice.
            EXPECT_TRUE(t.startsWith(g.begin));
            EXPECT_TRUE(t.contains(fffd));
        }
    }
    EXPECT_EQ(vanUtf8(QByteArray()), QString());
    EXPECT_EQ(QString::fromUtf8("\xEF\xBB\xBFx").size(), 1) << "Qt's own decode drops the BOM";
}

} // namespace
