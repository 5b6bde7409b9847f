#include "platform/linux/Biblioteek.h"

#include "platform/linux/Logboek.h"

#include <dlfcn.h>

namespace brenvala::linux_host {

QFunctionPointer biblioteekFabriek(const char *naam, const char *simbool, const char *wat)
{
    // Called from the executable itself, so that a bare file name is searched along the
    // executable's run path; never unloaded, as the objects it makes live on.
    void *biblioteek = ::dlopen(naam, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!biblioteek) {
        qCWarning(lcPlatform) << wat << "unavailable:" << ::dlerror();
        return nullptr;
    }
    ::dlerror();
    void *fabriek = ::dlsym(biblioteek, simbool);
    if (!fabriek) {
        qCWarning(lcPlatform) << wat << "unavailable: no" << simbool << "in" << naam;
        return nullptr;
    }
    return reinterpret_cast<QFunctionPointer>(fabriek);
}

} // namespace brenvala::linux_host
