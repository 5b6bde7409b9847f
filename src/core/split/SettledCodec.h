#pragma once

#include "core/split/SettledBill.h"

#include <QString>
#include <QStringView>

#include <optional>

// The settlement message "QZA:".
namespace brenvala::SettledCodec {

// Checks and cuts nothing beyond cleaning the texts; zlib errors pass through.
QString encode(const SettledBill &b);
// The first settlement code in text, or none on any fault. plaaslik: the app's own copy.
[[nodiscard]] std::optional<SettledBill> decode(QStringView text, bool plaaslik);

} // namespace brenvala::SettledCodec
