/*
 * Runs the Wycheproof vector files for Ed25519 verification and HMAC-SHA-256 through the project's
 * crypto code and compares each verdict with the one in the file. Both tests take the same path:
 * lees loads the JSON, a group supplies what its cases share (public key or tag length), hex turns
 * fields into bytes, and the number of cases run is held against the file's own total. That count
 * matters because a misspelt JSON key reads as an empty array, so the loops would run nothing and
 * still pass.
 */
#include "core/kripto/Ed25519.h"
#include "core/kripto/Gelyk.h"
#include "core/kripto/HmacSha256.h"

#include "TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

// Reads a Wycheproof file from the shared vectors folder; null when it is not there or
// not a JSON object. A missing file fails its test: a run without vectors checks nothing.
QJsonObject lees(const char *naam, QString &pad)
{
    const QString gids = test::gedeeldeGids();
    // With no shared folder the path must stay empty, or the name would be looked up from the file
    // system root. It is set before the open, so the caller can print it when loading fails.
    pad = gids.isEmpty() ? QString() : gids + QStringLiteral("/vectors/wycheproof/") + QLatin1String(naam);
    QFile f(pad);
    if (pad.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    // Malformed JSON and a top-level array both give an empty object, which the callers' isEmpty
    // check turns into a failure.
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A missing field gives an empty array, the same as a field that holds an empty string.
QByteArray hex(const QJsonValue &v)
{
    return QByteArray::fromHex(v.toString().toLatin1());
}

TEST(Wycheproof, Ed25519)
{
    QString pad;
    const QJsonObject lêer = lees("ed25519_test.json", pad);
    ASSERT_FALSE(lêer.isEmpty())
        << "ed25519_test.json not found or unreadable (set BRENVALA_SHARED_DIR at configure time): "
        << pad.toStdString();
    // Without this a missing total would read as 0 and match a count of 0 at the end.
    ASSERT_GT(lêer.value(QStringLiteral("numberOfTests")).toInt(), 0);

    // Every vector's expected result agrees with our rule (S < L, lenient key decoding,
    // cofactorless equation, R compared by encoding), so none is listed as an exception.
    int getoets = 0;
    const QJsonArray groepe = lêer.value(QStringLiteral("testGroups")).toArray();
    for (const auto &groepWaarde : groepe) {
        const QJsonObject groep = groepWaarde.toObject();
        const QByteArray publiek = hex(groep.value(QStringLiteral("publicKey")).toObject().value(QStringLiteral("pk")));
        const QJsonArray gevalle = groep.value(QStringLiteral("tests")).toArray();
        for (const auto &gevalWaarde : gevalle) {
            const QJsonObject geval = gevalWaarde.toObject();
            const int id = geval.value(QStringLiteral("tcId")).toInt();
            const QString uitslag = geval.value(QStringLiteral("result")).toString();
            const QString kommentaar = geval.value(QStringLiteral("comment")).toString();
            SCOPED_TRACE(QStringLiteral("tcId %1 (%2): %3").arg(id).arg(uitslag, kommentaar).toStdString());
            const bool kry = Ed25519::geldig(publiek, hex(geval.value(QStringLiteral("msg"))),
                                             hex(geval.value(QStringLiteral("sig"))));
            // A third kind of result would otherwise pass for invalid in the comparison below.
            ASSERT_TRUE(uitslag == QLatin1String("valid") || uitslag == QLatin1String("invalid"));
            EXPECT_EQ(kry, uitslag == QLatin1String("valid"));
            ++getoets;
        }
    }
    EXPECT_EQ(getoets, lêer.value(QStringLiteral("numberOfTests")).toInt());
}

TEST(Wycheproof, HmacSha256)
{
    QString pad;
    const QJsonObject lêer = lees("hmac_sha256_test.json", pad);
    ASSERT_FALSE(lêer.isEmpty())
        << "hmac_sha256_test.json not found or unreadable (set BRENVALA_SHARED_DIR at configure time): "
        << pad.toStdString();
    ASSERT_GT(lêer.value(QStringLiteral("numberOfTests")).toInt(), 0);

    int getoets = 0;
    const QJsonArray groepe = lêer.value(QStringLiteral("testGroups")).toArray();
    for (const auto &groepWaarde : groepe) {
        const QJsonObject groep = groepWaarde.toObject();
        // The file gives the tag size in bits: 128 / 8 = 16, so only the first 16 of the 32 MAC
        // bytes are compared.
        const int tagGrepe = groep.value(QStringLiteral("tagSize")).toInt() / 8;
        const QJsonArray gevalle = groep.value(QStringLiteral("tests")).toArray();
        for (const auto &gevalWaarde : gevalle) {
            const QJsonObject geval = gevalWaarde.toObject();
            const int id = geval.value(QStringLiteral("tcId")).toInt();
            SCOPED_TRACE(QStringLiteral("tcId %1: %2")
                             .arg(id)
                             .arg(geval.value(QStringLiteral("comment")).toString())
                             .toStdString());
            const QByteArray mac = HmacSha256::mac(hex(geval.value(QStringLiteral("key"))),
                                                   hex(geval.value(QStringLiteral("msg"))));
            const bool pas = gelyk(mac.left(tagGrepe), hex(geval.value(QStringLiteral("tag"))));
            EXPECT_EQ(pas, geval.value(QStringLiteral("result")).toString() == QLatin1String("valid"));
            ++getoets;
        }
    }
    EXPECT_EQ(getoets, lêer.value(QStringLiteral("numberOfTests")).toInt());
}

} // namespace
