import QtQuick
import Brenvala

// A glyph of the Material icon font, by its name ("arrow_back"). `spieel` turns it
// round in a right-to-left layout.
Text {
    id: root

    property string naam
    property real grootte: 24
    property color kleur: Kleur.ink
    property bool spieel: false

    text: naam
    textFormat: Text.PlainText
    font.family: Kit.ikone
    font.pixelSize: grootte
    color: kleur
    width: grootte
    height: grootte
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
    transform: Scale {
        origin.x: root.width / 2
        xScale: root.spieel && root.LayoutMirroring.enabled ? -1 : 1
    }
}
