#include "platform/linux/qr/ZxingKern.h"

#include "platform/linux/Logboek.h"

#include <QLibrary>

#include <memory>

namespace brenvala::linux_host {

const ZxingKern *zxing()
{
    // Made once, also when the first use comes from a worker thread.
    static const std::unique_ptr<const ZxingKern> kern = [] {
        // Built beside the app; the path is the build's own, never one from outside.
        QLibrary biblioteek(QStringLiteral(BRENVALA_ZXING_BIBLIOTEEK));
        biblioteek.setLoadHints(QLibrary::PreventUnloadHint);
        using Maak = ZxingKern *(*)();
        const auto maak = reinterpret_cast<Maak>(biblioteek.resolve("brenvala_maak_zxing"));
        if (!maak)
            qCWarning(lcPlatform) << "QR codes unavailable:" << biblioteek.errorString();
        return std::unique_ptr<const ZxingKern>(maak ? maak() : nullptr);
    }();
    return kern.get();
}

} // namespace brenvala::linux_host
