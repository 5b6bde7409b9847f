#pragma once

#include "../OpnameToestel.h"

#include "core/platform/GeheueVoorkeure.h"
#include "shell/AppToestand.h"
#include "shell/TafelStatus.h"
#include "shell/WortelInstellings.h"
#include "ui/tip/TipModel.h"
#include "ui/tip/sakrekenaar/SakrekenaarModel.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace brenvala::test {

// The home screen's tip model the calculator works on, over root settings of its own on
// a store in memory, and the calculator's kept route state, as the shell keeps it.
class SakrekenaarVas : public ::testing::Test
{
protected:
    ui::skerm::SkermStoor stoor()
    {
        return {[this](const QString &k) { return gestoor.value(k); },
                [this](const QString &k, const QVariant &v) { gestoor.insert(k, v); }};
    }

    GeheueVoorkeure voorkeure;
    OpnameToestel toestel{voorkeure};
    AppToestand toestand;
    WortelInstellings instellings{toestel, toestand};
    TafelStatusHouer tafel;
    ui::tip::TipModel tuis{toestel, AlgemeneInstellings(voorkeure), instellings, tafel};
    QVariantMap gestoor;
};

} // namespace brenvala::test
