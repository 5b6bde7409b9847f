#pragma once

#include "core/geld/Tip.h"

#include <QList>
#include <QString>

#include <optional>

// The texts of the tip screen that come from a tip result: the on-screen receipt,
// the share text and the bill field's input filter. All in the current language.
namespace brenvala::ui::tip {

// One row of the receipt above the total.
struct StrokieRy {
    enum class Soort {
        Lyn, // label and amount side by side
        BtwNota, // grey note under the bill: VAT included
        Afrond, // accent note under the tip: the total was rounded
    };
    Soort soort = Soort::Lyn;
    QString etiket;
    QString bedrag; // empty for the notes
    bool operator==(const StrokieRy &) const = default;
};

struct StrokieTeks {
    QString titel;
    QList<StrokieRy> rye; // bill, VAT, tip and rounding rows, in order
    QString totaalEtiket;
    QString totaalBedrag;
    bool meerMense = false; // two people or more: the pay panel is tinted
    QString betaalKop;
    QString elkeen;
    QString tipPerPersoon; // "of which ... is tip"; empty for one person
};

// The receipt of `r`; `gekoseTip` is the tip the user chose (shown on the tip row).
StrokieTeks strokie(const TipResult &r, qint32 gekoseTip);

// The plain-text bill summary handed to the share sheet: 5 to 7 lines, no final
// line feed, no no-break spaces.
QString deelTeks(const TipResult &r);

// The title of the share sheet.
QString deelTitel();

// The bill field's filter for a proposed text with the cursor at `kursor`
// (UTF-16 units). Nothing when the edit is refused; else the text to show and
// where the cursor goes.
struct Gefiltreer {
    QString teks;
    int kursor = 0;
    bool operator==(const Gefiltreer &) const = default;
};
std::optional<Gefiltreer> filtreerRekening(const QString &voorgestel, int kursor);

} // namespace brenvala::ui::tip
