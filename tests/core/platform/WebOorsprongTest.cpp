/*
 * Checks which texts are accepted as a web origin, in what form an accepted one is kept, and how
 * the current origin is replaced. The table exercises the parser alone, while the last test
 * changes the shared origin. That test must put the old value back, because the first one reads
 * the same shared origin and expects the default.
 */
#include "core/platform/WebOorsprong.h"

#include <gtest/gtest.h>

namespace brenvala::test {
namespace {

TEST(WebOorsprong, VerstekIsNGereserveerdeNaam)
{
    const WebOorsprong o = webOorsprong();
    EXPECT_EQ(o.teks(), QStringLiteral("https://brenvala.example"));
    EXPECT_EQ(o.gasheerEnPoort(), QStringLiteral("brenvala.example"));
}

TEST(WebOorsprong, Lees)
{
    const struct {
        const char *teks;
        const char *verwag; // empty: refused
        const char *gasheerEnPoort;
    } gevalle[] = {
        {"https://brenvala.example", "https://brenvala.example", "brenvala.example"},
        {"https://Brenvala.Example:8443/", "https://brenvala.example:8443", "brenvala.example:8443"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080", "127.0.0.1:8080"},
        {"http://localhost:9000/", "http://localhost:9000", "localhost:9000"},
        {"http://[::1]:9000", "http://[::1]:9000", "[::1]:9000"},
        {"http://brenvala.example", "", ""},
        {"http://192.168.1.5:8080", "", ""},
        {"https://brenvala.example/api", "", ""},
        {"https://brenvala.example?x=1", "", ""},
        {"https://brenvala.example#t", "", ""},
        {"https://gebruiker@brenvala.example", "", ""},
        {"https://brenvala.example:99999", "", ""},
        {"ftp://brenvala.example", "", ""},
        {"brenvala.example", "", ""},
        {"", "", ""},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.teks);
        const auto o = leesWebOorsprong(QString::fromUtf8(g.teks));
        if (*g.verwag == '\0') {
            EXPECT_FALSE(o.has_value());
        } else {
            ASSERT_TRUE(o.has_value());
            EXPECT_EQ(o->teks(), QString::fromUtf8(g.verwag));
            EXPECT_EQ(o->gasheerEnPoort(), QString::fromUtf8(g.gasheerEnPoort));
        }
    }
}

TEST(WebOorsprong, StelVervangSlegsMetNGeldigeOorsprong)
{
    const WebOorsprong vorige = webOorsprong();
    EXPECT_FALSE(stelWebOorsprong(QStringLiteral("http://brenvala.example")));
    EXPECT_EQ(webOorsprong(), vorige);
    EXPECT_TRUE(stelWebOorsprong(QStringLiteral("http://127.0.0.1:8123")));
    EXPECT_EQ(webOorsprong().teks(), QStringLiteral("http://127.0.0.1:8123"));
    // Restoring goes through the text form, so teks() must give something that stelWebOorsprong
    // accepts again.
    EXPECT_TRUE(stelWebOorsprong(vorige.teks()));
    EXPECT_EQ(webOorsprong(), vorige);
}

} // namespace
} // namespace brenvala::test
