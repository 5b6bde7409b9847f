#pragma once

#include <QByteArray>

#include <functional>

namespace brenvala {

// `aantal` bytes from the kernel's secure generator (getrandom(2)); empty for 0 or less.
// Raises std::runtime_error "getrandom: <errno>" when the kernel refuses; there is no
// weaker fallback.
QByteArray veiligeGrepe(qint32 aantal);

// Source behind `veiligeGrepe`: fills exactly the given number of bytes.
using GrepeBron = std::function<void(unsigned char *buffer, qsizetype aantal)>;

// Replaces the source (tests); an empty function restores the kernel's. Returns the
// previous replacement (empty when none).
GrepeBron stelGrepeBron(GrepeBron bron);

} // namespace brenvala
