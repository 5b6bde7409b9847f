#pragma once

#include "core/platform/Toestel.h"
#include "core/split/StrokieLeser.h"
#include "stores/SplitStore.h"

namespace brenvala {

// What the host's reading of a receipt photo does once it ends, wherever the screen
// that started it has gone: items replace the draft together with the total read; no
// items or a failure leave the draft as it was and raise a long toast. The busy flag
// is the reader's own business and is not touched here.
void pasStrokieUitslagToe(SplitStore &store, Toestel &toestel, const LeesUitslag &uitslag);

// The reader's callbacks for the app-level reader: the busy flag and the outcome.
StrokieLeser::OpBesig strokieBesig(SplitStore &store);
StrokieLeser::OpKlaar strokieKlaar(SplitStore &store, Toestel &toestel);

} // namespace brenvala
