#pragma once

#include "ui/qr/QrWysModel.h"

namespace brenvala::test {

// The QR show screen's own state over content set as it stands, as a route's model would
// make it.
class VasteQr : public ui::qr::QrWysModel
{
    Q_OBJECT

public:
    void wys(ui::qr::QrWysInhoud inhoud)
    {
        m_inhoud = std::move(inhoud);
        vulWeer();
    }

protected:
    ui::qr::QrWysInhoud maak() const override { return m_inhoud; }

private:
    ui::qr::QrWysInhoud m_inhoud;
};

} // namespace brenvala::test
