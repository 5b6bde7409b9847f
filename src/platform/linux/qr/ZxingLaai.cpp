#include "platform/linux/qr/ZxingKern.h"

#include "platform/linux/Biblioteek.h"

#include <memory>

namespace brenvala::linux_host {

const ZxingKern *zxing()
{
    // Made once, also when the first use comes from a worker thread.
    static const std::unique_ptr<const ZxingKern> kern = [] {
        return std::unique_ptr<const ZxingKern>(
            maakUitBiblioteek<ZxingKern>(BRENVALA_ZXING_BIBLIOTEEK, "brenvala_maak_zxing", "QR codes"));
    }();
    return kern.get();
}

} // namespace brenvala::linux_host
