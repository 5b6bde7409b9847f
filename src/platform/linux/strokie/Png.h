#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace brenvala::linux_host {

// An opaque picture as PNG: 8-bit RGB, each row filtered with "Sub" and deflated with
// zlib's run-length strategy. Flat paper and red margins shrink to almost nothing, which
// makes this several times faster than a general encoder's filter search on a tall
// receipt. None when zlib fails or the picture is empty.
[[nodiscard]] std::optional<QByteArray> kodeerPng(const QImage &beeld);

} // namespace brenvala::linux_host
