/*
 * Turns the language and platform enums into fixed strings, and a stored code back into a
 * language. taalVanKode compares exactly, so a missing code, an unknown one or "EN" in capitals
 * all fall back to Afrikaans.
 */
#include "core/geld/Taal.h"

namespace brenvala {

QString kode(Taal taal)
{
    return taal == Taal::EN ? QStringLiteral("en") : QStringLiteral("af");
}

QString naam(Taal taal)
{
    return taal == Taal::EN ? QStringLiteral("English") : QStringLiteral("Afrikaans");
}

Taal taalVanKode(const std::optional<QString> &k)
{
    if (!k)
        return Taal::AF;
    for (Taal t : ALLE_TALE) {
        if (kode(t) == *k)
            return t;
    }
    return Taal::AF;
}

QString naam(Stelsel stelsel)
{
    switch (stelsel) {
    case Stelsel::ANDROID:
        return QStringLiteral("ANDROID");
    case Stelsel::IOS:
        return QStringLiteral("IOS");
    case Stelsel::LINUX:
        return QStringLiteral("LINUX");
    }
    return {};
}

} // namespace brenvala
