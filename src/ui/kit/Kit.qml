pragma Singleton
import QtQuick
import Brenvala

// The kit's helpers for QML: texts in the current language, sizes and font families,
// and spoken labels. Each function reads what it depends on, so that a binding that
// calls it follows the language or the font scale.
QtObject {
    readonly property real maksLetterskaal: TemaStaat.maksLetterskaal
    // The font scale content sees (the desktop's, capped at 1.6).
    readonly property real letterskaal: TemaStaat.letterskaal
    // Little room: the window is narrow for the font scale, or low.
    readonly property bool minPlek: TemaStaat.minPlek
    readonly property string mono: "DejaVu Sans Mono"
    readonly property string wordmark: "DejaVu Serif"
    readonly property string ikone: "Material Icons"
    readonly property var temaKeuses: [TemaKeuse.STELSEL, TemaKeuse.LIG, TemaKeuse.DONKER]

    // The widest a screen's content column grows: a wide window shows the phone layout
    // in its middle.
    readonly property real maksKolom: 520

    // The content column's width in a screen `breedte` wide with `rand` at each side.
    function kolomWydte(breedte: real, rand: real): real {
        return Math.max(0, Math.min(breedte - 2 * rand, maksKolom))
    }

    // The Afrikaans or the English text, for the current language. What a binding must
    // follow is read where the result needs it: the QML compiler drops a read whose value
    // is not used ("void x"), and the binding would not follow it.
    function tr(af: string, en: string): string {
        return Taalstaat.huidige === Taal.EN ? en : af
    }

    // A text size in sp, in pixels.
    function sp(n: real): real {
        return n * letterskaal
    }

    // The size in sp of large text that grows with the font scale only up to `maks`
    // (grootSp: up to 1.25).
    function grootSpTot(basis: real, maks: real): real {
        return TemaStaat.grootSp(basis, maks, letterskaal)
    }
    function grootSp(basis: real): real {
        return grootSpTot(basis, 1.25)
    }

    // The same in pixels: basis × min(font scale, maks).
    function grootPxTot(basis: real, maks: real): real {
        return sp(grootSpTot(basis, maks))
    }
    function grootPx(basis: real): real {
        return grootPxTot(basis, 1.25)
    }

    function isDonker(keuse: int): bool {
        return TemaStaat.isDonker(keuse, TemaStaat.stelselDonker)
    }

    function temaLabel(keuse: int): string {
        return TemaStaat.label(keuse, Taalstaat.huidige)
    }

    function temaBeskrywing(keuse: int): string {
        return TemaStaat.beskrywing(keuse, Taalstaat.huidige)
    }

    // The label without emoji and pictographs, words joined by single spaces.
    function sonderEmoji(s: string): string {
        return Spraak.sonderEmoji(s)
    }

    // An item's corner radius where it has one (a Rectangle), else `anders` (8 when not
    // given). Left to the interpreter: it reads `radius` of whatever item it is given,
    // which the compiler cannot type, and this Qt's compiler crashes on a cast to
    // Rectangle here.
    function hoekRadius(item, anders) {
        if (item && item.radius !== undefined)
            return item.radius
        return anders === undefined ? 8 : anders
    }

    // Scrolls every page (Flickable) around `item` so that it shows, with a margin.
    function wysInBlad(item: Item): void {
        ItemBoom.wysInBlad(item)
    }
}
