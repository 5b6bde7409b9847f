#pragma once

#include "core/geld/Taalstaat.h"

#include <QString>

namespace brenvala {

// What the user is told, as a long toast, when a change could not be stored.
inline QString kanNieStoorNie()
{
    return brenvala::tr(QStringLiteral("Kon nie stoor nie. Probeer weer."),
                        QStringLiteral("Couldn't save. Try again."));
}

} // namespace brenvala
