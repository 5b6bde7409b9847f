#pragma once

#include "stores/HistoryEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace brenvala {

// The history as a CSV spreadsheet: a byte-order mark, a header row in the current
// language, one row per entry (newest first), cells joined by "," and rows ended by CR LF.
namespace GeskiedenisCsv {

// tydsone names the time zone of the dates; none for the device's zone.
QString maak(const QList<HistoryEntry> &entries, const std::optional<QString> &tydsone);

// The file as it is shared: the text in UTF-8, its name in the current language and its type.
QByteArray bytes(const QString &csv);
QString leerNaam();
QString titel();
inline constexpr const char *MIME = "text/csv";

} // namespace GeskiedenisCsv

} // namespace brenvala
