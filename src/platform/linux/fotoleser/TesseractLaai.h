#pragma once

#include "platform/linux/fotoleser/Herkenner.h"

#include <memory>

namespace brenvala::linux_host {

// Loads the library brenvala_tesseract (Tesseract with its models' reader and OpenMP)
// and makes its recogniser. The library stays loaded for the rest of the run. Throws
// LeesFout when it cannot be loaded.
std::unique_ptr<Herkenner> laaiTesseract();

} // namespace brenvala::linux_host
