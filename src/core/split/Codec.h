#pragma once

#include "core/split/Claim.h"
#include "core/split/TableBill.h"

#include <QByteArray>
#include <QLatin1String>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <stdexcept>

namespace brenvala {

// Text that is not a decimal integer where one is required (no field word).
class GetalFout : public std::invalid_argument
{
public:
    GetalFout() : std::invalid_argument("") {}
};

// Framing, validators and limits shared by the three share messages.
namespace Codec {

inline constexpr QLatin1String BILL_PREFIX{"QZ1:"};
inline constexpr QLatin1String CLAIM_PREFIX{"QZK:"};
inline constexpr QLatin1String SETTLED_PREFIX{"QZA:"};

inline constexpr qint64 MAX_CENTS = 1000000000;
inline constexpr int MAX_ITEMS = 500;
inline constexpr int MAX_NAAM = 80;
inline constexpr int MAX_MENSE = 200;
inline constexpr int PLAASLIK_MAX = 67108864;
inline constexpr int ONTVANG_MAX = 262144;

// The shape of a whole live-table code: secret, table id, host public key.
inline constexpr QLatin1String GEHEIM_RE{"^[A-Za-z0-9_-]{43}[0-9a-f]{32}[A-Za-z0-9_-]{43}$"};
// The shape of a whole session id.
inline constexpr QLatin1String TAFEL_KODE_RE{"[A-Za-z0-9]{1,16}"};

// GEHEIM_RE compiled to match only the whole text (no final line feed let through).
const QRegularExpression &geheimPatroon();
bool isGeheim(QStringView s);

// Separators inside a message text.
inline constexpr QChar VELD{0x1F};
inline constexpr QChar REKORD{0x1E};
inline constexpr QChar LYS{0x1C};
inline constexpr QChar GROEP{0x1D};

// The first code in text that starts with prefix: the prefix and the longest run of
// base64url characters after it (at least one).
std::optional<QString> findCode(QStringView text, QStringView prefix);
std::optional<QString> findCode(QStringView text, QLatin1String prefix);

// Control characters become blanks, invisible format characters go, ends are trimmed.
QString clean(QStringView s);
// clean, cut to MAX_NAAM UTF-16 units (a cut may split a surrogate pair).
QString naam(QStringView s);
// clean when the whole of it is a session id; else std::invalid_argument("tafel-kode").
QString tafelKode(QStringView s);
// A decimal integer in cents; GetalFout for other text, std::invalid_argument("bedrag")
// outside -MAX_CENTS (or 0) .. MAX_CENTS unless plaaslik.
qint64 bedrag(QStringView s, bool negatiefMag, bool plaaslik);

// The payment lines of one field: at most 10 of at most 200 units, cleaned, none empty.
QStringList betaalReels(std::optional<QStringView> veld);

// zlibPak and zlibUitpak, with their errors.
QByteArray deflate(const QByteArray &data);
[[nodiscard]] QByteArray inflate(const QByteArray &data, qint32 maxBytes);

// The frame: prefix + base64url of zlib level 9 of the UTF-8 text.
QString omraam(QLatin1String prefix, QStringView teks);
// The message text of the first code with prefix in text, inflated under cap; throws on
// any fault (no code, a bad character, a zlib error, an output over the cap).
QString ontraam(QStringView text, QLatin1String prefix, qint32 cap);

// The bill message "QZ1:" and the picks message "QZK:". Encoders check nothing; decoders
// give no value on any fault. plaaslik: the text is the app's own stored copy.
QString encodeBill(const TableBill &b);
[[nodiscard]] std::optional<TableBill> decodeBill(QStringView text, bool plaaslik);
QString encodeClaim(const Claim &c);
[[nodiscard]] std::optional<Claim> decodeClaim(QStringView text);

// A decimal integer ("+" or "-" and ASCII digits only) within the type's range.
[[nodiscard]] std::optional<qint64> leesLong(QStringView s);
[[nodiscard]] std::optional<qint32> leesInt(QStringView s);

// White space as the message fields count it (the trim set of clean).
bool isWitspasie(char16_t u);
QStringView trimWit(QStringView s);

} // namespace Codec
} // namespace brenvala
