#pragma once

#include <QByteArray>

namespace brenvala {

// Constant-time equality: false for different lengths, else visits every byte.
bool gelyk(const QByteArray &a, const QByteArray &b);

} // namespace brenvala
