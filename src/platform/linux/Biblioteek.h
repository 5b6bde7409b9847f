#pragma once

#include <QFunctionPointer>

#include <memory>

namespace brenvala::linux_host {

// The factory `simbool` of the library file `naam` that is built and installed with the
// app, loaded for good; nothing, with a warning that `wat` is unavailable, when the
// library or the symbol is missing. The library is looked up by the executable's run
// path (the build's library folder, or once installed the app's own folder relative to
// the executable), never by a path from outside.
QFunctionPointer biblioteekFabriek(const char *naam, const char *simbool, const char *wat);

// The one object that library's factory makes; nothing when it cannot be loaded.
template <class T>
std::unique_ptr<T> maakUitBiblioteek(const char *naam, const char *simbool, const char *wat)
{
    using Maak = T *(*)();
    const auto maak = reinterpret_cast<Maak>(biblioteekFabriek(naam, simbool, wat));
    return std::unique_ptr<T>(maak ? maak() : nullptr);
}

} // namespace brenvala::linux_host
