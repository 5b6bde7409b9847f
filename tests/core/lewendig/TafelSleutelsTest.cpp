/*
 * Checks the keys of one table, which come from a 32-byte secret and a table id, and the sealed
 * texts made with them. A sealed text is the base64 of a 12-byte nonce, the ciphertext and a
 * 32-byte tag, bound to its table and to lane `g` or `h`. Most tests seal with a fixed nonce,
 * alter one thing, and expect `maakOop` to give nothing.
 */
#include "core/lewendig/TafelSleutels.h"

#include "core/kripto/HmacSha256.h"
#include "core/split/B64.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace brenvala;

namespace {

const QString ID = QStringLiteral("00112233445566778899aabbccddeeff");

// Gives `n` consecutive byte values: `grepe(3, 7)` is 7, 8, 9.
QByteArray grepe(int n, char begin)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>(begin + i);
    return b;
}

TafelSleutels sleutels(char saad = 1, const QString &id = ID)
{
    return TafelSleutels(grepe(32, saad), id);
}

// Passes only if `f` throws `std::invalid_argument` with exactly this message; an exception of
// another type escapes and fails the test.
void verwagWeier(const std::function<void()> &f)
{
    try {
        f();
        FAIL() << "no error";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Failed requirement.");
    }
}

TEST(TafelSleutels, LidTokenEnAfleiding)
{
    const auto s = sleutels();
    EXPECT_EQ(s.id(), ID);
    // 32 bytes of HMAC make 43 base64 characters without padding.
    EXPECT_EQ(s.lidToken().size(), 43);
    EXPECT_EQ(s.lidToken(), B64::encode(HmacSha256::mac(grepe(32, 1), QByteArray("brenvala.lewendig.v1/lid"))));
    EXPECT_NE(s.lidToken(), sleutels(2).lidToken());
}

// The secret must be exactly 32 bytes, the id exactly 32 lowercase hex digits and the nonce
// exactly 12 bytes. The trailing newline has its own case because `$` in a regular expression also
// matches just before a final line break.
TEST(TafelSleutels, VerkeerdeInvoerWeier)
{
    verwagWeier([] { TafelSleutels(grepe(31, 1), ID); });
    verwagWeier([] { TafelSleutels(grepe(33, 1), ID); });
    verwagWeier([] { TafelSleutels(grepe(32, 1), ID.toUpper()); });
    verwagWeier([] { TafelSleutels(grepe(32, 1), ID.left(31)); });
    verwagWeier([] { TafelSleutels(grepe(32, 1), ID + QLatin1Char('\n')); });
    verwagWeier([] { TafelSleutels(grepe(32, 1), ID.left(31) + QLatin1Char('g')); });
    verwagWeier([] { sleutels().seel(u"x", u"g", grepe(11, 0)); });
    verwagWeier([] { sleutels().seel(u"x", u"g", grepe(13, 0)); });
}

TEST(TafelSleutels, SeelEnMaakOop)
{
    const auto s = sleutels();
    const QByteArray nonce = grepe(12, 7);
    struct Geval {
        QString teks;
        int grepe;
    } gevalle[] = {{QString(), 0},
                   {QStringLiteral("a"), 1},
                   {QStringLiteral("QZK:abc"), 7},
                   {QStringLiteral("ë€😀"), 9},
                   {QString(200, QLatin1Char('x')), 200}};
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.teks.toStdString());
        const QString v = s.seel(g.teks, u"h", nonce);
        // Nonce and tag add 12 + 32 = 44 bytes, and `(n * 4 + 2) / 3` rounds the base64 length up.
        // An empty text gives 178 / 3 = 59 characters, and opens as an empty text and not as a
        // failure.
        const int n = 44 + g.grepe;
        EXPECT_EQ(v.size(), (n * 4 + 2) / 3);
        EXPECT_EQ(s.maakOop(v, u"h"), g.teks);
        EXPECT_FALSE(s.maakOop(v, u"g").has_value());
    }
    EXPECT_EQ(s.seel(QString(), u"g", nonce).size(), 59);
    EXPECT_EQ(s.seel(u"abc", u"g", nonce), s.seel(u"abc", u"g", nonce));
}

TEST(TafelSleutels, AnderTafelMaakNieOop)
{
    const QString v = sleutels().seel(u"geheim", u"g", grepe(12, 0));
    EXPECT_FALSE(sleutels(2).maakOop(v, u"g").has_value());
    // The secret is the same and one digit of the id differs, so the id itself is bound into the
    // tag.
    EXPECT_FALSE(sleutels(1, QStringLiteral("00112233445566778899aabbccddeefe")).maakOop(v, u"g").has_value());
}

TEST(TafelSleutels, NonceGeeVarsVerskil)
{
    const auto s = sleutels();
    const QByteArray a = B64::decode(s.seel(u"dieselfde teks", u"g", grepe(12, 0)));
    const QByteArray b = B64::decode(s.seel(u"dieselfde teks", u"g", grepe(12, 1)));
    EXPECT_NE(a.first(12), b.first(12));
    // The middle part, without the 44 bytes of nonce and tag, is the ciphertext: a new nonce
    // changes it even for equal text.
    EXPECT_NE(a.sliced(12, a.size() - 44), b.sliced(12, b.size() - 44));
    EXPECT_NE(a.last(32), b.last(32));
}

TEST(TafelSleutels, ElkeBisVeranderingFaal)
{
    const auto s = sleutels();
    const QByteArray b = B64::decode(s.seel(u"QZK:abc", u"g", grepe(12, 3)));
    for (int i = 0; i < b.size(); ++i) {
        // Tries the lowest and the highest bit of each byte, in the nonce, the ciphertext and the
        // tag alike.
        for (int bis = 0; bis < 8; bis += 7) {
            QByteArray c = b;
            c[i] = static_cast<char>(c[i] ^ (1 << bis));
            EXPECT_FALSE(s.maakOop(B64::encode(c), u"g").has_value()) << "byte " << i << " bit " << bis;
        }
    }
    // 43 bytes is one short of the nonce and tag alone, so there is no room for even an empty
    // text.
    EXPECT_FALSE(s.maakOop(B64::encode(b.first(43)), u"g").has_value());
    EXPECT_FALSE(s.maakOop(QStringLiteral("=") + B64::encode(b), u"g").has_value());
    EXPECT_FALSE(s.maakOop(QString(), u"g").has_value());
}

// A correctly tagged text whose plaintext is not UTF-8 gives nothing: the tag is
// computed here with the same keys as the table derives.
TEST(TafelSleutels, OngeldigeUtf8GeeNiks)
{
    const auto s = sleutels();
    const QByteArray nonce = grepe(12, 9);
    const QString goed = s.seel(QStringLiteral("ab"), u"g", nonce);
    QByteArray b = B64::decode(goed);
    // Flip the ciphertext to 0xC3 0x28 (an invalid sequence) by XOR with the known plaintext.
    b[12] = static_cast<char>(b[12] ^ 'a' ^ '\xC3');
    b[13] = static_cast<char>(b[13] ^ 'b' ^ '(');
    // The tag key is derived from the secret under its own label. The tag covers the version
    // prefix, the id, the lane, and the first 14 bytes: the nonce and 2 of ciphertext. It has to
    // be recomputed, or the text would fail on its tag and never reach the UTF-8 check.
    const QByteArray mac = HmacSha256::mac(HmacSha256::mac(grepe(32, 1), QByteArray("brenvala.lewendig.v1/mac")),
                                           QByteArray("brenvala.lewendig.v1/") + ID.toLatin1() + "/g/" + b.first(14));
    b.replace(14, 32, mac);
    EXPECT_FALSE(s.maakOop(B64::encode(b), u"g").has_value());
    // The same construction with valid bytes opens, so the tag above is right.
    QByteArray c = B64::decode(goed);
    c[12] = static_cast<char>(c[12] ^ 'a' ^ 'x');
    const QByteArray mac2 = HmacSha256::mac(HmacSha256::mac(grepe(32, 1), QByteArray("brenvala.lewendig.v1/mac")),
                                            QByteArray("brenvala.lewendig.v1/") + ID.toLatin1() + "/g/" + c.first(14));
    c.replace(14, 32, mac2);
    EXPECT_EQ(s.maakOop(B64::encode(c), u"g"), QStringLiteral("xb"));
}

// The table id and the signing seed both follow from the token alone, so a host that keeps its
// token can derive them again.
TEST(TafelSleutels, IdEnSaadVanToken)
{
    const QString token = B64::encode(grepe(32, 5));
    const QString id = TafelSleutels::idVir(token);
    EXPECT_EQ(id, TafelSleutels::idVir(token));
    EXPECT_TRUE(TafelSleutels::ID_RE().match(id).hasMatch());
    EXPECT_NE(id, TafelSleutels::idVir(B64::encode(grepe(32, 6))));
    const QByteArray saad = TafelSleutels::tekenSaad(token);
    EXPECT_EQ(saad.size(), 32);
    EXPECT_EQ(saad, HmacSha256::mac(token.toLatin1(), QByteArray("brenvala.lewendig.v1/teken")));
    // The HMAC key is the token's text, not the 32 bytes it encodes; decoding it first would give
    // another seed.
    EXPECT_NE(saad, HmacSha256::mac(grepe(32, 5), QByteArray("brenvala.lewendig.v1/teken")));
    EXPECT_EQ(TafelSleutels::nuweGeheim().size(), 32);
    EXPECT_NE(TafelSleutels::nuweGeheim(), TafelSleutels::nuweGeheim());
}

} // namespace
