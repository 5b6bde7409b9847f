#pragma once

#include "core/platform/Toestel.h"
#include "ui/tip/TipModel.h"

#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace brenvala::test {

// Tip models for screen tests, made in C++ as the route table makes them; a model's
// mode, layout and VAT flag follow what its screen sends, as the shell's settings
// would. A screen takes one as the root's `tip` (see eienskap). The models outlive the
// screens of the test.
class TipModelle
{
public:
    explicit TipModelle(Toestel &toestel) : m_toestel(toestel) {}

    tip::TipModel *nuut(const tip::TipBegin &begin = {})
    {
        m_modelle.push_back(std::make_unique<tip::TipModel>(m_toestel, begin));
        tip::TipModel *m = m_modelle.back().get();
        QObject::connect(m, &tip::TipModel::btwIngesluitGekies, m, &tip::TipModel::setBtwIngesluit);
        QObject::connect(m, &tip::TipModel::uitlegGekies, m, &tip::TipModel::setUitleg);
        QObject::connect(m, &tip::TipModel::modusGekies, m, &tip::TipModel::setModus);
        return m;
    }

    // The root's property for QmlToets::laai: "required property TipModel tip".
    static QVariantMap eienskap(tip::TipModel *m) { return {{QStringLiteral("tip"), QVariant::fromValue<QObject *>(m)}}; }

private:
    Toestel &m_toestel;
    std::vector<std::unique_ptr<tip::TipModel>> m_modelle;
};

} // namespace brenvala::test
