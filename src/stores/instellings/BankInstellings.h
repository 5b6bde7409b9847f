#pragma once

#include <QLatin1String>

namespace brenvala {

// The bank preference suite ("brenvala_bank"): the profile's payment details, all texts
// that are empty when unset. Older versions kept them in the general suite.
struct BankInstellings {
    static constexpr QLatin1String SUITE{"brenvala_bank"};
    static constexpr QLatin1String SELFOON{"profiel.selfoon"};
    static constexpr QLatin1String BANK{"profiel.bank"};
    static constexpr QLatin1String HOUER{"profiel.houer"};
    static constexpr QLatin1String REK{"profiel.rek"};
    static constexpr QLatin1String TAK{"profiel.tak"};
    static constexpr QLatin1String PAYSHAP{"profiel.payshap"};
    static constexpr QLatin1String SKAKEL{"profiel.skakel"};
};

} // namespace brenvala
