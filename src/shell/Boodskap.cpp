/*
 * Works on message texts in two separate ways: one path only looks for a code by its prefix, the
 * other decodes the text and words it for the user. A code that is found, and so kept by
 * onthouKode, therefore need not be one that decodes.
 */
#include "shell/Boodskap.h"

#include "core/geld/Taalstaat.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "stores/instellings/AlgemeneInstellings.h"

namespace brenvala {

std::optional<QString> vindBrenvalaKode(QStringView teks)
{
    for (auto prefix : {Codec::SETTLED_PREFIX, Codec::BILL_PREFIX, Codec::CLAIM_PREFIX})
        if (auto kode = Codec::findCode(teks, prefix))
            return kode;
    return std::nullopt;
}

void onthouKode(Voorkeure &prefs, QStringView teks)
{
    if (auto kode = vindBrenvalaKode(teks))
        (void)AlgemeneInstellings(prefs).setKnipbordKode(*kode); // a failed write leaves a trace
}

std::optional<QString> beskryfBoodskap(QStringView t)
{
    // The first decoder that succeeds decides the wording, so a text that decodes as a settlement
    // is never tried as a bill or as picks.
    if (auto s = SettledCodec::decode(t, false))
        return brenvala::tr(QStringLiteral("Die afhandeling van ") + s->hostName + QStringLiteral(" se rekening"),
                            QStringLiteral("The settlement of ") + s->hostName + QStringLiteral("'s bill"));
    if (auto b = Codec::decodeBill(t, false)) {
        // Counts the decoded item lines, not their quantities: one line with quantity 3 still
        // counts as 1.
        const QString n = QString::number(b->items.size());
        return brenvala::tr(b->hostName + QStringLiteral(" se rekening (") + n + QStringLiteral(" items)"),
                            b->hostName + QStringLiteral("'s bill (") + n + QStringLiteral(" items)"));
    }
    if (auto c = Codec::decodeClaim(t))
        return brenvala::tr(c->person + QStringLiteral(" se keuse"), c->person + QStringLiteral("'s picks"));
    return std::nullopt;
}

} // namespace brenvala
