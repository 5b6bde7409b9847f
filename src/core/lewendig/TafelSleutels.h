#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <optional>

namespace brenvala {

// Fixed ASCII labels of the live table's derivations. Every installation that is to
// share tables must use the same texts.
namespace Etiket {
inline constexpr char PREFIKS[] = "brenvala.lewendig.v1/";
inline constexpr char LID[] = "brenvala.lewendig.v1/lid";
inline constexpr char ENKRIPSIE[] = "brenvala.lewendig.v1/enkripsie";
inline constexpr char MAC[] = "brenvala.lewendig.v1/mac";
inline constexpr char TAFEL_ID[] = "brenvala.lewendig.v1/tafel-id";
inline constexpr char TEKEN_SAAD[] = "brenvala.lewendig.v1/teken";
// The start of every text the host signs: the signing-seed label and a slash.
inline constexpr char HANDTEKENING[] = "brenvala.lewendig.v1/teken/";
} // namespace Etiket

// The keys of one live table, derived from its 32-byte secret and its id. A sealed
// text is base64url(nonce[12] || ChaCha20 ciphertext || HMAC-SHA256 tag[32]); the tag
// covers the lane, so a text cannot move from one lane ("h" host, "g" guest) to the other.
class TafelSleutels
{
public:
    // Throws std::invalid_argument("Failed requirement.") unless `geheim` is 32 bytes
    // and `id` is 32 lowercase hex digits.
    TafelSleutels(const QByteArray &geheim, const QString &id);

    const QByteArray &geheim() const { return m_geheim; }
    const QString &id() const { return m_id; }
    // base64url of the member key: 43 characters, sent with every relay request.
    const QString &lidToken() const { return m_lidToken; }

    // Throws std::invalid_argument("Failed requirement.") unless `nonce` is 12 bytes.
    QString seel(QStringView teks, QStringView baan, const QByteArray &nonce) const;
    // The opened text, or nothing for any fault (never throws).
    [[nodiscard]] std::optional<QString> maakOop(QStringView verseel, QStringView baan) const;

    // "^[0-9a-f]{32}$", matched against the whole text.
    static const QRegularExpression &ID_RE();
    // 32 fresh random bytes.
    static QByteArray nuweGeheim();
    // The table id of a host token: the first 16 bytes of SHA-256(label || token), as hex.
    static QString idVir(QStringView gasheerToken);
    // The host's Ed25519 seed: HMAC-SHA256 keyed with the token's own characters.
    static QByteArray tekenSaad(QStringView gasheerToken);

    bool operator==(const TafelSleutels &ander) const = default;

private:
    QByteArray aad(QStringView baan) const;

    QByteArray m_geheim;
    QString m_id;
    QString m_lidToken;
    QByteArray m_enkripsie;
    QByteArray m_mac;
};

} // namespace brenvala
