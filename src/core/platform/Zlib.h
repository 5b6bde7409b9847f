#pragma once

#include <QByteArray>

namespace brenvala {

// zlib stream (RFC 1950) of `data` at level 9. Raises std::runtime_error "zlib: <code>"
// when zlib fails.
QByteArray zlibPak(const QByteArray &data);

// Expands one zlib stream; bytes after its end are ignored. Raises std::invalid_argument
// "leeg" (empty input), "te groot" (output over `limiet` bytes), "afgekap" (cut short)
// or "afgekap of beskadig" (cut short or damaged), and std::runtime_error "zlib init".
// Never inflates more than one 4096-byte chunk past the limit.
QByteArray zlibUitpak(const QByteArray &data, qint32 limiet);

} // namespace brenvala
