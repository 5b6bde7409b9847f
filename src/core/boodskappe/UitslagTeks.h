#pragma once

#include "core/geld/BtwInstelling.h"
#include "core/geld/Taal.h"
#include "core/split/Settlement.h"
#include "core/split/TableBill.h"

#include <QString>
#include <QStringList>

namespace brenvala {

// The result as a chat text: the host's table, the bill with its VAT and tip, every
// person with their items, the total, a warning for unpicked items, the payment lines
// and a footer; plain spaces only. `tipBp` is the result's tip, not the bill's own.
QString uitslagTeks(const TableBill &bill, const Settlement &s, const BtwInstelling &btw, qint32 tipBp,
                    const QStringList &betaal, Taal taal);

} // namespace brenvala
