#pragma once

#include <QImage>
#include <QString>
#include <QVideoFrame>

#include <optional>

namespace brenvala::linux_host::QrLees {

// A frame's brightness as an 8-bit grey picture (the Y plane of YUV frames as it is);
// a null image for a frame that cannot be read.
QImage grys(const QVideoFrame &raam);

// The text of the first QR code in an 8-bit grey picture. Codes without text (binary
// content) are skipped. `deeglik` looks harder and turned: for pictures, not
// for live frames where the next frame is another try.
std::optional<QString> lees(const QImage &grys, bool deeglik);

// Any picture: made grey, very large pictures scaled down first.
std::optional<QString> leesBeeld(const QImage &beeld);

} // namespace brenvala::linux_host::QrLees
