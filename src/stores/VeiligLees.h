#pragma once

#include "core/platform/Voorkeure.h"

#include <QString>

#include <optional>

// Reads that never throw: a value of another kind, or one the store cannot give back,
// reads as absent so that a store always starts.
namespace brenvala::veilig {

std::optional<QString> string(const Voorkeure &v, const QString &sleutel);
bool boolean(const Voorkeure &v, const QString &sleutel, bool verstek);
qint32 int32(const Voorkeure &v, const QString &sleutel, qint32 verstek);
qint64 int64(const Voorkeure &v, const QString &sleutel, qint64 verstek);
bool contains(const Voorkeure &v, const QString &sleutel);

// Whatever is stored under the key as text (a text, or a number or Boolean written out),
// for keeping a value that could not be read as text; none when nothing can be read.
std::optional<QString> teksVorm(const Voorkeure &v, const QString &sleutel);

} // namespace brenvala::veilig
