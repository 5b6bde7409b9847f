#pragma once

#include "core/geld/Taal.h"
#include "core/platform/Strokie.h"
#include "core/split/SettledBill.h"
#include "core/split/Settlement.h"
#include "core/split/TableBill.h"

#include <QString>
#include <QStringList>

#include <optional>

// Builds receipts: every text formatted and worded in the language given. Dates are
// written in the named time zone, or the system's when there is none.
namespace brenvala::StrokieBou {

// The live result, dated now. `tipBp` is the rate `s` was settled with; `betaal` holds
// the lower-cased names marked paid; `betaalReels` are taken over as they are.
Strokie van(const TableBill &bill, const Settlement &s, qint32 tipBp, const QStringList &betaal,
            const QStringList &betaalReels, Taal taal, const std::optional<QString> &tydsone = std::nullopt);

// A settled bill from the history, dated when it was settled.
Strokie van(const SettledBill &b, Taal taal, const std::optional<QString> &tydsone = std::nullopt);

} // namespace brenvala::StrokieBou
