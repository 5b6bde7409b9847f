#pragma once

#include "core/geld/Taal.h"
#include "core/split/Claim.h"
#include "core/split/SettledBill.h"
#include "core/split/TableBill.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// The plain-text messages between the host and the table. Each is built in the language
// it is given; lines are joined by line feeds with none after the last. A message that
// carries a code ends with its share link. The bill message, both reminders and the
// settlement message write every no-break space as an ordinary space.
namespace brenvala {

// "1 item" for 1, otherwise the number and " items"; the same in both languages.
QString items(qint64 n);

// The line that invites people without the app to download it; empty when `aflaai` is
// none or blank. The link is inserted as it is.
QString aflaaiReel(const std::optional<QString> &aflaai, Taal taal);

// The bill message ("QZ1:").
QString rekeningBoodskap(const TableBill &bill, const std::optional<QString> &aflaai, Taal taal);

// A guest's picks message ("QZK:") for the host of `bill`; keeps its no-break spaces.
QString keuseBoodskap(const TableBill &bill, const Claim &claim, Taal taal);

// The pick reminder: who has picked nothing yet and which items nobody has (at most 15
// listed), with the bill's link. `oor` holds positions in bill.items; one outside the
// list is skipped.
QString herinnerKiesBoodskap(const TableBill &bill, const QStringList &nogNiks, const QList<qint32> &oor,
                             const std::optional<QString> &aflaai, Taal taal);

// The payment reminder: who still owes how much, the total and the host's payment lines.
QString herinnerBetaalBoodskap(const QString &hostName, const QList<QPair<QString, qint64>> &uitstaande,
                               const QStringList &betaal, Taal taal);

// The date text of settled bills: "d MMM yyyy · HH:mm" in the language, in the named
// time zone or the system's.
QString datum(qint64 ms, Taal taal, const std::optional<QString> &tydsone = std::nullopt);

// The settlement message ("QZA:"); an error of the code's compression reaches the caller.
QString afhandelingBoodskap(const SettledBill &s, Taal taal, const std::optional<QString> &tydsone = std::nullopt);

} // namespace brenvala
