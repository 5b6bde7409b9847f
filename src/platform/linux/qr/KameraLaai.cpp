/*
 * Obtains the camera library's factory object through the shared library loader, as an owned
 * pointer.
 */
#include "platform/linux/qr/KameraKern.h"

#include "platform/linux/Biblioteek.h"

namespace brenvala::linux_host {

std::unique_ptr<KameraKern> laaiKamera()
{
    return maakUitBiblioteek<KameraKern>(BRENVALA_KAMERA_BIBLIOTEEK, "brenvala_maak_kamera", "camera");
}

} // namespace brenvala::linux_host
