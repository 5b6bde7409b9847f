import QtQuick
import Brenvala

// A text that must show whole, such as an amount: at `volGrootte` when it fits its
// width, else smaller down to `vloer`, and only then wrapped; never cut or elided.
Text {
    id: root

    property real volGrootte: Kit.sp(15)
    property real vloer: Kit.sp(11)
    // The width the text needs at its full size.
    readonly property real volWydte: maat.advanceWidth + 1

    textFormat: Text.PlainText
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    font.pixelSize: width > 0 && volWydte > width ? Math.max(vloer, Math.floor(volGrootte * width / volWydte * 4) / 4)
                                                  : volGrootte
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible

    TextMetrics {
        id: maat
        font.family: root.font.family
        font.weight: root.font.weight
        font.letterSpacing: root.font.letterSpacing
        font.pixelSize: root.volGrootte
        text: root.text
    }
}
