/*
 * Gets the recogniser from its shared library by the name of its factory function, and turns an
 * empty result into a LeesFout, so callers never receive null.
 */
#include "platform/linux/fotoleser/TesseractLaai.h"

#include "core/split/StrokieLeser.h"
#include "platform/linux/Biblioteek.h"

namespace brenvala::linux_host {

std::unique_ptr<Herkenner> laaiTesseract()
{
    auto herkenner = maakUitBiblioteek<Herkenner>(BRENVALA_TESSERACT_BIBLIOTEEK, "brenvala_maak_tesseract",
                                                  "text recognition");
    if (!herkenner)
        throw LeesFout{leesFoute::herkenningMisluk()};
    return herkenner;
}

} // namespace brenvala::linux_host
