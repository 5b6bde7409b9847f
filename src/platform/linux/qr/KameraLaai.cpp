#include "platform/linux/qr/KameraKern.h"

#include "platform/linux/Logboek.h"

#include <QLibrary>

namespace brenvala::linux_host {

std::unique_ptr<KameraKern> laaiKamera()
{
    // Built beside the app; the path is the build's own, never one from outside.
    QLibrary biblioteek(QStringLiteral(BRENVALA_KAMERA_BIBLIOTEEK));
    biblioteek.setLoadHints(QLibrary::PreventUnloadHint);
    using Maak = KameraKern *(*)();
    const auto maak = reinterpret_cast<Maak>(biblioteek.resolve("brenvala_maak_kamera"));
    if (!maak) {
        qCWarning(lcPlatform) << "camera unavailable:" << biblioteek.errorString();
        return nullptr;
    }
    return std::unique_ptr<KameraKern>(maak());
}

} // namespace brenvala::linux_host
