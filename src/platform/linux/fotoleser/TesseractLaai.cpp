#include "platform/linux/fotoleser/TesseractLaai.h"

#include "core/split/StrokieLeser.h"
#include "platform/linux/Logboek.h"

#include <QLibrary>

namespace brenvala::linux_host {

std::unique_ptr<Herkenner> laaiTesseract()
{
    // Built beside the app; the path is the build's own, never one from outside.
    QLibrary biblioteek(QStringLiteral(BRENVALA_TESSERACT_BIBLIOTEEK));
    biblioteek.setLoadHints(QLibrary::PreventUnloadHint);
    using Maak = Herkenner *(*)();
    const auto maak = reinterpret_cast<Maak>(biblioteek.resolve("brenvala_maak_tesseract"));
    if (!maak) {
        qCWarning(lcPlatform) << "text recognition unavailable:" << biblioteek.errorString();
        throw LeesFout{leesFoute::herkenningMisluk()};
    }
    return std::unique_ptr<Herkenner>(maak());
}

} // namespace brenvala::linux_host
