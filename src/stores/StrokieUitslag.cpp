/*
 * Carries the outcome of reading a receipt photo into the store, or tells the user why nothing
 * came of it. The two factory functions wrap this and the busy flag as callbacks for the reader.
 */
#include "stores/StrokieUitslag.h"

#include "core/geld/Taalstaat.h"

namespace brenvala {

void pasStrokieUitslagToe(SplitStore &store, Toestel &toestel, const LeesUitslag &uitslag)
{
    if (const auto *bon = std::get_if<ParsedReceipt>(&uitslag)) {
        if (!bon->items.isEmpty()) {
            store.setScanned(bon->items, bon->totalCents);
            return;
        }
        toestel.toast(
            brenvala::tr(
                QStringLiteral("Kon geen items lees nie. Probeer weer in beter lig, of tik dit self in."),
                QStringLiteral("Couldn't read any items. Try again in better light, or type them in yourself.")),
            true);
        return;
    }
    // The failure's own message is for developers only.
    toestel.toast(brenvala::tr(QStringLiteral("Kon nie die foto lees nie. Probeer weer, of tik die items self in."),
                               QStringLiteral("Couldn't read the photo. Try again, or type the items in yourself.")),
                  true);
}

StrokieLeser::OpBesig strokieBesig(SplitStore &store)
{
    // The callback holds a reference, so the store must outlive the reader's use of it;
    // strokieKlaar needs the same of the store and the device.
    return [&store](bool besig) { store.setLeesBesig(besig); };
}

StrokieLeser::OpKlaar strokieKlaar(SplitStore &store, Toestel &toestel)
{
    return [&store, &toestel](const LeesUitslag &uitslag) { pasStrokieUitslagToe(store, toestel, uitslag); };
}

} // namespace brenvala
