#pragma once

#include "ui/platform/QrKamera.h"

#include <memory>
#include <optional>

namespace brenvala::linux_host {

class KameraKern;

// The Linux host's QR reader: the default camera and pictures, both read by ZXing-cpp.
class ZxingLeser final : public ui::platform::QrLeser
{
public:
    ZxingLeser();
    ~ZxingLeser() override;

    std::unique_ptr<ui::platform::QrSessie> maakSessie() const override;
    std::optional<QString> leesPrent(const QImage &beeld) const override;

private:
    // Loaded with the first camera session.
    mutable std::unique_ptr<KameraKern> m_kern;
    mutable bool m_kernGelaai = false;
};

} // namespace brenvala::linux_host
