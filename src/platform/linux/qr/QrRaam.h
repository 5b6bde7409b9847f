#pragma once

#include <QImage>
#include <QVideoFrame>

namespace brenvala::linux_host::QrLees {

// A frame's brightness as an 8-bit grey picture (the Y plane of YUV frames as it is);
// a null image for a frame that cannot be read. In brenvala_kamera, with Qt Multimedia.
QImage grys(const QVideoFrame &raam);

} // namespace brenvala::linux_host::QrLees
