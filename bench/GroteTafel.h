#pragma once

#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "stores/SplitStore.h"

#include <map>
#include <set>

namespace brenvala::bench {

// A hosted table of 200 lines and 50 people, each with picks spread over the bill, some by
// the unit; with `afslag`, the last line is a discount.
struct GroteTafel {
    GeheueVoorkeure algemeen, privaat;
    NulToestel toestel{algemeen};
    SplitStore split{algemeen, privaat};

    explicit GroteTafel(bool afslag = false)
    {
        const int items = afslag ? 199 : 200;
        QList<BillItem> lyne;
        for (int i = 0; i < items; ++i)
            lyne << BillItem{QStringLiteral("Item %1").arg(i), 1000 + 37 * i, 1 + i % 4, i % 25 == 0};
        if (afslag)
            lyne << BillItem{QStringLiteral("Afslag"), -5000, 1, false};
        split.setScanned(lyne, std::nullopt);
        split.sendToTable(BtwInstelling{1500, true}, {});
        for (int p = 0; p < 50; ++p) {
            std::set<qint32> ids;
            std::map<qint32, qint32> aantal;
            for (int i = p; i < items; i += 13)
                ids.insert(i);
            if (p % 3 == 0)
                aantal[*ids.begin()] = 1;
            split.setLocalClaim(QStringLiteral("Persoon %1").arg(p), ids, std::nullopt, aantal);
        }
    }
};

} // namespace brenvala::bench
