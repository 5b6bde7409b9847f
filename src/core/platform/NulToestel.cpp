/*
 * Builds the fallback device services.
 */
#include "core/platform/NulToestel.h"

#include "core/platform/GeheueVoorkeure.h"

namespace brenvala {

Toestel &verstekToestel()
{
    // Declared first because the device keeps a reference to it; statics are destroyed in reverse
    // order.
    static GeheueVoorkeure voorkeure;
    static NulToestel toestel(voorkeure);
    return toestel;
}

} // namespace brenvala
