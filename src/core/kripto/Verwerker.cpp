#include "core/kripto/Verwerker.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>

#if defined(BRENVALA_KRIPTO_X86)
#include <cpuid.h>
#endif

namespace brenvala::kripto {
namespace {

// Whether the comma-separated list names `naam` as one whole entry.
bool genoem(const char *lys, const char *naam)
{
    const size_t n = std::strlen(naam);
    for (const char *p = lys; *p;) {
        const char *einde = std::strchr(p, ',');
        const size_t lengte = einde ? size_t(einde - p) : std::strlen(p);
        if (lengte == n && std::strncmp(p, naam, n) == 0)
            return true;
        if (!einde)
            break;
        p = einde + 1;
    }
    return false;
}

Verwerker bepaal()
{
    Verwerker v;
#if defined(BRENVALA_KRIPTO_X86)
    __builtin_cpu_init();
    // __builtin_cpu_supports also checks that the system saves the wide registers.
    v.avx2 = __builtin_cpu_supports("avx2");
    v.avx512 = __builtin_cpu_supports("avx512f");
    v.bmi2 = __builtin_cpu_supports("bmi2");
    unsigned a = 0, b = 0, c = 0, d = 0;
    const bool sha = __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & (1u << 29)) != 0;
    v.shaNi = sha && __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1");
#endif
    // Qt's read of the environment holds its lock against a setenv on another thread.
    if (const QByteArray lys = qgetenv("BRENVALA_KRIPTO_SONDER"); !lys.isNull()) {
        const char *sonder = lys.constData();
        v.avx2 = v.avx2 && !genoem(sonder, "avx2");
        v.avx512 = v.avx512 && !genoem(sonder, "avx512");
        v.shaNi = v.shaNi && !genoem(sonder, "shani");
        v.bmi2 = v.bmi2 && !genoem(sonder, "bmi2");
    }
    return v;
}

} // namespace

const Verwerker &verwerker()
{
    static const Verwerker v = bepaal();
    return v;
}

} // namespace brenvala::kripto
