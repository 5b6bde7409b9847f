#pragma once

#include "core/geld/RoundTo.h"
#include "core/geld/Taal.h"
#include "core/split/Claim.h"
#include "core/split/Settlement.h"
#include "core/split/TableBill.h"
#include "core/split/Verdeel.h"

#include <QList>

namespace brenvala::Settle {

// What each person owes, to the cent. Of the bill only items and totalCents are read;
// the rates come from the arguments. gelyk divides the whole bill equally. Line labels
// ("Gelyke deel", "Castle (1 van 4)") are in `taal`. Callers pass claims with distinct
// person texts.
Settlement settle(const TableBill &bill, const QList<Claim> &claims, qint32 tipBp, RoundTo roundTo, bool splitUnclaimed,
                  qint32 vatBp, bool vatInclusive, bool gelyk, Taal taal);
// The same with the labels in the current language.
Settlement settle(const TableBill &bill, const QList<Claim> &claims, qint32 tipBp, RoundTo roundTo, bool splitUnclaimed,
                  qint32 vatBp, bool vatInclusive, bool gelyk);

} // namespace brenvala::Settle
