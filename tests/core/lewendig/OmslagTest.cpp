/*
 * Checks the two text layers put around a live code: a counter envelope, `QZV1:<counter>:<code>`,
 * and a signed wrapper, `QZS1:<signature>:<envelope>`. The tests build a layer with `toe` or
 * `teken` and read it back with `oop`, `nagaan` or `kode`. They then change one part at a time to
 * show what is refused. Keys come from fixed seeds.
 */
#include "core/lewendig/Omslag.h"

#include "core/kripto/Ed25519.h"
#include "core/split/B64.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

const QString ID = QStringLiteral("00112233445566778899aabbccddeeff");

QByteArray saad(char c)
{
    return QByteArray(32, c);
}

TEST(Omslag, ToeEnOop)
{
    EXPECT_EQ(Omslag::toe(42, u"QZK:abc"), QStringLiteral("QZV1:42:QZK:abc"));
    const auto p = Omslag::oop(u"QZV1:42:QZK:abc");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->first, 42);
    EXPECT_EQ(p->second, QStringLiteral("QZK:abc"));
    // Eighteen digits are accepted, and only the first colon after the counter separates, so later
    // colons and line breaks stay in the code.
    const auto lang = Omslag::oop(u"QZV1:999999999999999999:a:b\nc:");
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->first, 999999999999999999LL);
    EXPECT_EQ(lang->second, QStringLiteral("a:b\nc:"));
}

// A counter needs 1 to 18 ASCII digits and must be followed by a colon and a non-empty code. The
// 19-digit case is refused although its value would fit in a qint64.
TEST(Omslag, OopWeierAnderVorms)
{
    for (const QString &t :
         {QStringLiteral("QZV1::QZK:a"), QStringLiteral("QZV1:5:"), QStringLiteral("QZV1:1234567890123456789:a"),
          Omslag::toe(-5, u"QZK:a"), QStringLiteral(" QZV1:5:a"), QStringLiteral("xQZV1:5:a"), QStringLiteral("QZV1:5"),
          QStringLiteral("QZV1:٥:a"), QString()}) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_FALSE(Omslag::oop(t).has_value());
    }
}

TEST(Omslag, TekenEnNagaan)
{
    const QByteArray s = saad(3);
    const QByteArray pub = Ed25519::publiek(s);
    const QString omslag = QStringLiteral("QZV1:1700000000000:QZA:xyz");
    const QString geteken = Omslag::teken(s, pub, ID, omslag);
    // The wrapper adds 5 characters of prefix, 86 of unpadded base64 for the 64-byte signature,
    // and one colon: 5 + 86 + 1 = 92.
    EXPECT_EQ(geteken.size(), omslag.size() + 92);
    EXPECT_TRUE(geteken.startsWith(QStringLiteral("QZS1:")));
    EXPECT_EQ(Omslag::nagaan(pub, ID, geteken), omslag);

    // The id differs in its last digit alone, so the signature must cover the table id as well as
    // the envelope.
    EXPECT_FALSE(Omslag::nagaan(pub, QStringLiteral("00112233445566778899aabbccddeefe"), geteken));
    EXPECT_FALSE(Omslag::nagaan(Ed25519::publiek(saad(4)), ID, geteken));
    EXPECT_FALSE(Omslag::nagaan(pub.first(31), ID, geteken));
    QString ander = geteken;
    ander[ander.size() - 1] = QLatin1Char('w');
    EXPECT_FALSE(Omslag::nagaan(pub, ID, ander));
    EXPECT_FALSE(Omslag::nagaan(pub, ID, geteken.left(5) + geteken.mid(6))); // 85 characters
    EXPECT_FALSE(Omslag::nagaan(pub, ID, geteken.left(5) + QLatin1Char('A') + geteken.mid(5))); // 87 characters
    EXPECT_FALSE(Omslag::nagaan(pub, ID, omslag));
    // Bytes 0, 21, 42 and 63 take in both 32-byte halves of the signature and its two ends.
    for (int i = 0; i < 64; i += 21) {
        QByteArray h = B64::decode(QStringView(geteken).mid(5, 86));
        h[i] = static_cast<char>(h[i] ^ 1);
        EXPECT_FALSE(Omslag::nagaan(pub, ID, QStringLiteral("QZS1:") + B64::encode(h) + QLatin1Char(':') + omslag))
            << i;
    }
}

// The last of 86 characters carries 2 bits the decoding drops: such wrappers verify
// alike but have different fingerprints.
TEST(Omslag, OorbodigeBissieVerifieerEnVerskilInVingerafdruk)
{
    const QByteArray s = saad(3);
    const QByteArray pub = Ed25519::publiek(s);
    const QString omslag = QStringLiteral("QZV1:7:QZA:xyz");
    const QString geteken = Omslag::teken(s, pub, ID, omslag);
    const QString alfabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
    // Index 90 is the last signature character (5 + 86 - 1). The 85 before it hold 510 bits, so it
    // supplies the final 2 and its low bits are spare; `w ^ 1` changes the lowest of them.
    const qsizetype w = alfabet.indexOf(geteken[90]);
    QString ander = geteken;
    ander[90] = alfabet[w ^ 1];
    EXPECT_EQ(Omslag::nagaan(pub, ID, ander), omslag);
    EXPECT_NE(Omslag::vingerafdruk(ander), Omslag::vingerafdruk(geteken));
}

TEST(Omslag, Kode)
{
    const QByteArray s = saad(3);
    const QByteArray pub = Ed25519::publiek(s);
    EXPECT_EQ(Omslag::kode(Omslag::teken(s, pub, ID, QStringLiteral("QZV1:7:QZA:xyz"))), QStringLiteral("QZA:xyz"));
    EXPECT_EQ(Omslag::kode(QStringLiteral("QZV1:7:QZK:a")), QStringLiteral("QZK:a"));
    EXPECT_EQ(Omslag::kode(QStringLiteral("QZK:a")), QStringLiteral("QZK:a"));
    // A signature around something that is not an envelope is not peeled: the whole text comes
    // back unchanged.
    const QString geenOmslag = Omslag::teken(s, pub, ID, QStringLiteral("QZK:a"));
    EXPECT_EQ(Omslag::kode(geenOmslag), geenOmslag);
}

// The fingerprint is the first 8 bytes of the SHA-256 of the text, as 16 lowercase hex digits;
// empty input is hashed like any other.
TEST(Omslag, Vingerafdruk)
{
    EXPECT_EQ(Omslag::vingerafdruk(u"abc"), QStringLiteral("ba7816bf8f01cfea"));
    EXPECT_EQ(Omslag::vingerafdruk(u""), QStringLiteral("e3b0c44298fc1c14"));
}

} // namespace
