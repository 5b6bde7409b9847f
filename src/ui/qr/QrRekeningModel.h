#pragma once

#include "ui/qr/QrWysModel.h"

namespace brenvala {
class AppToestand;
class GasheerRoetes;
class SplitStore;
} // namespace brenvala

namespace brenvala::ui::qr {

// "qr-rekening": the host shows the hosted bill to the table, with the app's download
// link. Follows the bill, the link and the language.
class QrRekeningModel : public QrWysModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // All three must outlive the model.
    QrRekeningModel(const SplitStore &split, const GasheerRoetes &gasheer, const AppToestand &toestand,
                    QObject *parent = nullptr);

protected:
    QrWysInhoud maak() const override;

private:
    const SplitStore &m_split;
    const GasheerRoetes &m_gasheer;
    const AppToestand &m_toestand;
};

} // namespace brenvala::ui::qr
