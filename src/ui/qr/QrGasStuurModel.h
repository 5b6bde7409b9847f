#pragma once

#include "ui/qr/QrWysModel.h"

namespace brenvala {
class GasRoetes;
class LewendigStore;
class SplitStore;
} // namespace brenvala

namespace brenvala::ui::qr {

// "gas-stuur": a guest shows the picks to the host. Follows the joined bill, the picks,
// the guest's name, the live tables (the picks leave over the live table after the
// screen shows, and its text says so) and the language.
class QrGasStuurModel : public QrWysModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The split store, the guest routes and the live tables (none: no live tables) must
    // outlive the model.
    QrGasStuurModel(const SplitStore &split, const GasRoetes &gas, const LewendigStore *lewendig,
                    QObject *parent = nullptr);

protected:
    QrWysInhoud maak() const override;

private:
    const SplitStore &m_split;
    const GasRoetes &m_gas;
};

} // namespace brenvala::ui::qr
