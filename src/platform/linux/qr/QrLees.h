#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace brenvala::linux_host::QrLees {

// The text of the first QR code in an 8-bit grey picture. Codes without text (binary
// content) are skipped. `deeglik` looks harder and turned: for pictures, not
// for live frames where the next frame is another try.
std::optional<QString> lees(const QImage &grys, bool deeglik);

// Any picture: made grey, very large pictures scaled down first.
std::optional<QString> leesBeeld(const QImage &beeld);

} // namespace brenvala::linux_host::QrLees
