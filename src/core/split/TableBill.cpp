/*
 * Estimates one person's payment: VAT is settled first, then the tip is taken on the gross.
 */
#include "core/split/TableBill.h"

#include "core/geld/Tip.h"
#include "core/split/Wrap.h"

namespace brenvala {

qint64 TableBill::skatting(qint64 subCents) const
{
    const qint64 g = Vat::split(subCents, vatBp, vatInclusive).grossCents;
    return wrap::plus(g, Tip::cents(g, tipBp));
}

} // namespace brenvala
