#pragma once

#include <QFunctionPointer>

#include <memory>

namespace brenvala::linux_host {

// The factory `simbool` of a library built beside the app (`pad` is the build's own, never
// one from outside), loaded for good; nothing, with a warning that `wat` is unavailable,
// when the library or the symbol is missing.
QFunctionPointer biblioteekFabriek(const char *pad, const char *simbool, const char *wat);

// The one object that library's factory makes; nothing when it cannot be loaded.
template <class T>
std::unique_ptr<T> maakUitBiblioteek(const char *pad, const char *simbool, const char *wat)
{
    using Maak = T *(*)();
    const auto maak = reinterpret_cast<Maak>(biblioteekFabriek(pad, simbool, wat));
    return std::unique_ptr<T>(maak ? maak() : nullptr);
}

} // namespace brenvala::linux_host
