/*
 * Turns a text into a claim, hands it to the store and maps the result to one toast. Text that
 * does not decode never reaches the store. The Added result alone returns true, and it covers a
 * new claim, a replaced one and one stored under another name.
 */
#include "shell/OntvangKeuse.h"

#include "core/geld/Taalstaat.h"
#include "core/platform/Toestel.h"
#include "core/split/Codec.h"
#include "stores/SplitStore.h"

namespace brenvala {

namespace {

void geenKeuse(Toestel &t)
{
    t.toast(brenvala::tr(QStringLiteral("Geen Brenvala-keuse gevind nie. Kopieer die hele boodskap en probeer weer."),
                         QStringLiteral("No Brenvala picks found. Copy the whole message and try again.")),
            true);
}

} // namespace

bool ontvangKeuse(Toestel &toestel, SplitStore &store, const std::optional<QString> &teks)
{
    if (!teks) {
        geenKeuse(toestel);
        return false;
    }
    const auto claim = Codec::decodeClaim(*teks);
    if (!claim) {
        // This second decode only picks the message: a bill pasted in the wrong place gets its own
        // hint, and the decoded bill is dropped.
        if (Codec::decodeBill(*teks, false))
            toestel.toast(brenvala::tr(QStringLiteral("Dit is 'n rekening, nie iemand se keuse nie."),
                                       QStringLiteral("That's a bill, not someone's picks.")),
                          true);
        else
            geenKeuse(toestel);
        return false;
    }
    const auto uitkoms = store.upsertClaim(*claim);
    if (const auto *a = std::get_if<SplitStore::Added>(&uitkoms)) {
        // The name comes from the store's result, not from the claim, because the store may have
        // renamed the person.
        const QString &p = a->person;
        // Tested before replaced, so a rename is reported even if both flags are set.
        if (a->hernoem)
            toestel.toast(
                brenvala::tr(
                    QStringLiteral("Daar was al iemand met dié naam. Ontvang as \"") + p + QStringLiteral("\"."),
                    QStringLiteral("Someone already had that name. Received as \"") + p + QStringLiteral("\".")),
                true);
        else if (a->replaced)
            toestel.toast(brenvala::tr(p + QStringLiteral(" se keuse is opgedateer"),
                                       p + QStringLiteral("'s picks were updated")));
        else
            toestel.toast(
                brenvala::tr(p + QStringLiteral(" se keuse is ontvang ✓"), p + QStringLiteral("'s picks received ✓")));
        return true;
    }
    // The last branch takes whatever alternative is left, so a new one added to the store's result
    // needs its own test here or it is reported as a full table.
    if (std::holds_alternative<SplitStore::WrongTable>(uitkoms))
        toestel.toast(brenvala::tr(QStringLiteral("Hierdie keuse is vir 'n ander tafel."),
                                   QStringLiteral("These picks are for another table.")),
                      true);
    else if (std::holds_alternative<SplitStore::NoTable>(uitkoms))
        toestel.toast(brenvala::tr(QStringLiteral("Jy het nog nie 'n rekening na die tafel gestuur nie."),
                                   QStringLiteral("You haven't sent a bill to the table yet.")),
                      true);
    else
        toestel.toast(brenvala::tr(QStringLiteral("Die tafel is vol (200 mense)."),
                                   QStringLiteral("The table is full (200 people).")),
                      true);
    return false;
}

} // namespace brenvala
