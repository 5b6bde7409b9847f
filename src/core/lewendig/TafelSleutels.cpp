/*
 * Derives the keys of a live table from one secret, and seals and opens texts with them. The
 * constructor makes a member token, a cipher key and a MAC key, each from its own label. `seel`
 * encrypts first and then tags the result; `maakOop` goes the other way and checks the tag before
 * it decrypts. The id and the signing seed come from the host token instead, so a host can compute
 * both again from that token alone.
 */
#include "core/lewendig/TafelSleutels.h"

#include "core/Logboek.h"
#include "core/kripto/ChaCha20.h"
#include "core/kripto/Gelyk.h"
#include "core/kripto/HmacSha256.h"
#include "core/kripto/Sha256.h"
#include "core/platform/VeiligeGrepe.h"
#include "core/split/B64.h"
#include "core/split/Utf8.h"

#include <QStringDecoder>

#include <stdexcept>

namespace brenvala {
namespace {

constexpr int NONCE = 12;
constexpr int TAG = 32;

[[noreturn]] void weier()
{
    throw std::invalid_argument("Failed requirement.");
}

// The label keeps the keys apart: the same secret with another label gives an unrelated 32-byte
// key, and the same pair gives the same key on every device.
QByteArray afgelei(const QByteArray &geheim, const char *etiket)
{
    return HmacSha256::mac(geheim, QByteArray(etiket));
}

// Strict UTF-8: a malformed sequence is a failure, not U+FFFD; a BOM stays a character.
std::optional<QString> streng(const QByteArray &b)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString s = d.decode(b);
    if (d.hasError())
        return std::nullopt;
    return s;
}

} // namespace

TafelSleutels::TafelSleutels(const QByteArray &geheim, const QString &id)
{
    if (geheim.size() != 32 || !ID_RE().match(id).hasMatch())
        weier();
    m_geheim = geheim;
    m_id = id;
    m_lidToken = B64::encode(afgelei(geheim, Etiket::LID));
    m_enkripsie = afgelei(geheim, Etiket::ENKRIPSIE);
    m_mac = afgelei(geheim, Etiket::MAC);
}

QByteArray TafelSleutels::aad(QStringView baan) const
{
    // The id was checked as hex digits, so Latin-1 loses nothing. For the host lane the result
    // ends in the id and "/h/", which the tag covers without its being sent in the sealed text.
    return QByteArray(Etiket::PREFIKS) + m_id.toLatin1() + '/' + naUtf8(baan) + '/';
}

// The caller must give a fresh nonce for each text under the same keys: a repeated one repeats the
// key stream, and two such texts reveal their XOR.
QString TafelSleutels::seel(QStringView teks, QStringView baan, const QByteArray &nonce) const
{
    if (nonce.size() != NONCE)
        weier();
    // Counter 1: block 0 of the key stream is never used.
    const QByteArray ct = ChaCha20::xor_(m_enkripsie, nonce, naUtf8(teks), 1);
    const QByteArray tag = HmacSha256::mac(m_mac, aad(baan) + nonce + ct);
    return B64::encode(nonce + ct + tag);
}

std::optional<QString> TafelSleutels::maakOop(QStringView verseel, QStringView baan) const
{
    try {
        const QByteArray b = B64::decode(verseel);
        // The least possible is 12 + 32 = 44 bytes, which is an empty text. This also keeps the
        // length of the cut below from going negative; 50 bytes leave 6 of ciphertext.
        if (b.size() < NONCE + TAG)
            return std::nullopt;
        const QByteArray nonce = b.first(NONCE);
        const QByteArray ct = b.sliced(NONCE, b.size() - NONCE - TAG);
        const QByteArray tag = b.last(TAG);
        // Nothing is decrypted before the tag matches.
        if (!gelyk(HmacSha256::mac(m_mac, aad(baan) + nonce + ct), tag))
            return std::nullopt;
        return streng(ChaCha20::xor_(m_enkripsie, nonce, ct, 1));
    } catch (const std::exception &e) {
        qCDebug(lcLewendig) << "sealed message refused:" << e.what();
        return std::nullopt;
    }
}

const QRegularExpression &TafelSleutels::ID_RE()
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{32}")));
    return re;
}

QByteArray TafelSleutels::nuweGeheim()
{
    return veiligeGrepe(32);
}

QString TafelSleutels::idVir(QStringView gasheerToken)
{
    const QByteArray d = Sha256::hash(QByteArray(Etiket::TAFEL_ID) + naUtf8(gasheerToken));
    // 16 bytes make 32 lowercase hex digits, the form that ID_RE demands of an id.
    return QString::fromLatin1(d.first(16).toHex());
}

QByteArray TafelSleutels::tekenSaad(QStringView gasheerToken)
{
    // The key is the token's text, not the 32 bytes it encodes.
    return HmacSha256::mac(naUtf8(gasheerToken), QByteArray(Etiket::TEKEN_SAAD));
}

} // namespace brenvala
