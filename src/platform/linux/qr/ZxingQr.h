#pragma once

#include "ui/kit/QrBron.h"

namespace brenvala::linux_host {

// The QR generator of the Linux host: the UTF-8 text at error-correction level M, one
// pixel per module, a white quiet zone two modules wide, black modules on white.
class ZxingQr final : public ui::kit::QrBron
{
public:
    QImage qrBeeld(const QString &teks) const override;
};

} // namespace brenvala::linux_host
