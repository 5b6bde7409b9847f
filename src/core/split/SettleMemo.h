#pragma once

#include "core/geld/RoundTo.h"
#include "core/geld/Taal.h"
#include "core/split/Claim.h"
#include "core/split/Settlement.h"
#include "core/split/TableBill.h"

#include <QList>

#include <optional>

namespace brenvala {

// Holds the last settlement and settles again only when one of its inputs changes. The
// language is one of them: the engine writes its line labels in it, so a language switch
// re-settles and nothing else does.
class SettleMemo
{
public:
    struct Invoer {
        TableBill bill;
        QList<Claim> claims;
        qint32 tipBp = 0;
        RoundTo roundTo = RoundTo::NONE;
        bool splitUnclaimed = false;
        qint32 vatBp = 0;
        bool vatInclusive = true;
        bool gelyk = false;
        Taal taal = Taal::AF;

        friend bool operator==(const Invoer &, const Invoer &) = default;
    };

    const Settlement &settle(const Invoer &invoer);
    // How many times the engine ran.
    qint64 berekeninge() const { return m_berekeninge; }

private:
    std::optional<Invoer> m_invoer;
    Settlement m_uitslag;
    qint64 m_berekeninge = 0;
};

} // namespace brenvala
