#pragma once

#include "AnimasieKlok.h"
#include "core/platform/Toestel.h"
#include "shell/AppToestand.h"
#include "shell/TafelStatus.h"
#include "shell/WortelInstellings.h"
#include "ui/tip/TipModel.h"

#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace brenvala::test {

// Tip models for screen tests, made in C++ as the route table makes them, over root
// settings of their own: a choice of mode, layout or VAT flag on a screen reaches the
// settings, which the model follows. A screen takes one as the root's `tip` (see
// eienskap). The models outlive the screens of the test; the tip's write-back waits on the
// animation clock, as the screen's animations do.
class TipModelle
{
public:
    explicit TipModelle(Toestel &toestel) : m_toestel(toestel), m_instellings(toestel, m_toestand) {}

    WortelInstellings &instellings() { return m_instellings; }

    ui::tip::TipModel *nuut(const ui::tip::TipBegin &begin = {})
    {
        m_modelle.push_back(std::make_unique<ui::tip::TipModel>(m_toestel, AlgemeneInstellings(m_toestel.voorkeure()),
                                                                m_instellings, m_tafel, AnimasieKlok::instance().tyd(),
                                                                begin));
        ui::tip::TipModel *m = m_modelle.back().get();
        WortelInstellings *i = &m_instellings;
        QObject::connect(m, &ui::tip::TipModel::btwIngesluitGekies, i, &WortelInstellings::btwIngesluitGekies);
        QObject::connect(m, &ui::tip::TipModel::uitlegGekies, i, &WortelInstellings::uitlegGekies);
        QObject::connect(m, &ui::tip::TipModel::modusGekies, i, &WortelInstellings::modusGekies);
        return m;
    }

    // The root's property for QmlVas::laai: "required property TipModel tip".
    static QVariantMap eienskap(ui::tip::TipModel *m)
    {
        return {{QStringLiteral("tip"), QVariant::fromValue<QObject *>(m)}};
    }

private:
    Toestel &m_toestel;
    AppToestand m_toestand;
    WortelInstellings m_instellings;
    TafelStatusHouer m_tafel;
    std::vector<std::unique_ptr<ui::tip::TipModel>> m_modelle;
};

} // namespace brenvala::test
