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
    function kolomWydte(breedte, rand) {
        return Math.max(0, Math.min(breedte - 2 * rand, maksKolom))
    }

    // The Afrikaans or the English text, for the current language.
    function tr(af, en) {
        void Taalstaat.huidige
        return Taalstaat.tr(af, en)
    }

    // A text size in sp, in pixels.
    function sp(n) {
        return n * letterskaal
    }

    // The size in sp of large text that grows with the font scale only up to `maks`.
    function grootSp(basis, maks) {
        void letterskaal
        return TemaStaat.grootSp(basis, maks === undefined ? 1.25 : maks)
    }

    // grootSp in pixels: basis × min(font scale, maks).
    function grootPx(basis, maks) {
        return sp(grootSp(basis, maks))
    }

    function isDonker(keuse) {
        void TemaStaat.stelselDonker
        return TemaStaat.isDonker(keuse)
    }

    function temaLabel(keuse) {
        void Taalstaat.huidige
        return TemaStaat.label(keuse)
    }

    function temaBeskrywing(keuse) {
        void Taalstaat.huidige
        return TemaStaat.beskrywing(keuse)
    }

    // The label without emoji and pictographs, words joined by single spaces.
    function sonderEmoji(s) {
        return Spraak.sonderEmoji(s)
    }

    // The texts shown inside an item, in order, joined by spaces: a toggle row or a
    // choice is announced with them.
    function tekste(item) {
        if (!item)
            return ""
        const dele = []
        const versamel = function (it) {
            if (!it.visible)
                return
            if (typeof it.text === "string" && it.text.length > 0 && it.font !== undefined
                    && it.font.family !== ikone)
                dele.push(it.text)
            const kinders = it.children
            for (let i = 0; i < kinders.length; ++i)
                versamel(kinders[i])
        }
        versamel(item)
        return dele.join(" ")
    }

    // An item's corner radius where it has one (a Rectangle), else `anders` (8 when not given).
    function hoekRadius(item, anders) {
        if (item && item.radius !== undefined)
            return item.radius
        return anders === undefined ? 8 : anders
    }

    // Scrolls every page (Flickable) around `item` so that it shows, with a margin.
    function wysInBlad(item) {
        // Columns that just gained a child place it on the next frame: place them now,
        // innermost first, so the positions below are the ones about to be drawn.
        for (let k = item.parent; k; k = k.parent) {
            if (typeof k.forceLayout === "function")
                k.forceLayout()
        }
        let doel = item
        for (let p = item.parent; p; p = p.parent) {
            if (p.contentY === undefined || p.contentItem === undefined || p.flicking === undefined)
                continue
            const bo = doel.mapToItem(p.contentItem, 0, 0).y - 12
            const onder = bo + doel.height + 24
            const maks = Math.max(0, p.contentHeight - p.height)
            if (bo < p.contentY)
                p.contentY = Math.max(0, Math.min(maks, bo))
            else if (onder > p.contentY + p.height)
                p.contentY = Math.max(0, Math.min(maks, onder - p.height))
            doel = p
        }
    }
}
