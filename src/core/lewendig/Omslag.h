#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// Numbered envelopes "QZV1:" + counter + ":" + code, the host-signed wrapper
// "QZS1:" + 86 base64url signature characters + ":" + envelope, and fingerprints.
namespace brenvala::Omslag {

QString toe(qint64 teller, QStringView kode);
// (counter, payload), or nothing when `teks` is not a whole envelope.
[[nodiscard]] std::optional<std::pair<qint64, QString>> oop(QStringView teks);
// Signs label || id || "/" || envelope. Throws std::invalid_argument("Failed requirement.")
// unless seed and key are 32 bytes; `publiek` must be the seed's own key.
QString teken(const QByteArray &saad, const QByteArray &publiek, QStringView id, QStringView omslag);
// The inner envelope when the wrapper's signature is valid for `publiek` and `id`.
[[nodiscard]] std::optional<QString> nagaan(const QByteArray &publiek, QStringView id, QStringView teks);
// First 8 bytes of SHA-256 of the UTF-8 text, as 16 lowercase hex digits.
QString vingerafdruk(QStringView teks);
// The product code inside an envelope or signed envelope; other text unchanged.
QString kode(const QString &teks);

} // namespace brenvala::Omslag
