#pragma once

#include <QLatin1String>

namespace brenvala {

// The private preference suite ("brenvala_privaat"): the history and the bills of a
// split in progress, which its stores encode themselves. The live tables are kept here
// under the core's own key (LewendigStore::SLEUTEL, "lewendig.tafels").
struct PrivaatInstellings {
    static constexpr QLatin1String SUITE{"brenvala_privaat"};
    // The history as one compressed value, and backups of values that could not be read
    // (the prefix is followed by the time of the backup in milliseconds).
    static constexpr QLatin1String GESKIEDENIS{"geskiedenis"};
    static constexpr QLatin1String GESKIEDENIS_RUGSTEUN{"geskiedenis_rugsteun_"};
    // The hosted and the joined bill; older versions kept them in the general suite.
    static constexpr QLatin1String SPLIT_HOST_BILL{"split.hostBill"};
    static constexpr QLatin1String SPLIT_GUEST_BILL{"split.guestBill"};
};

} // namespace brenvala
