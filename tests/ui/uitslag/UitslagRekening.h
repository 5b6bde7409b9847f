#pragma once

#include "ShellToets.h"

namespace brenvala::test {

// The worked bill of a table of three on the host's phone `f`, VAT included at 15%: Anna
// and Ben share the burger and have beer by units (one and two), Carl has beer too; the
// water is for everyone, the chips nobody picked, and a discount; a 10% tip, each share
// rounded up to R5. Returns the table's session.
inline QString stelUitslagRekening(Foon &f)
{
    f.stelNaam(u"Thandi"_qs);
    f.split.setScanned({{u"Burger"_qs, 12000, 1, false},
                        {u"Bier"_qs, 10000, 4, false},
                        {u"Water"_qs, 1000, 1, true},
                        {u"Skyfies"_qs, 3500, 1, false},
                        {u"Afslag"_qs, -2000, 1, false}},
                       std::nullopt);
    f.split.sendToTable(BtwInstelling{1500, true}, {});
    QString sessie = f.split.hostBill()->sessionId;
    f.split.upsertClaim(Claim{sessie, u"Anna"_qs, {0, 1}, u"a"_qs, {{1, 1}}});
    f.split.upsertClaim(Claim{sessie, u"Ben"_qs, {0, 1}, u"b"_qs, {{1, 2}}});
    f.split.upsertClaim(Claim{sessie, u"Carl"_qs, {1}, u"c"_qs, {}});
    f.split.setResultOptions(1000, RoundTo::R5, true, false);
    return sessie;
}

} // namespace brenvala::test
