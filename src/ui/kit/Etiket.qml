import QtQuick
import Brenvala

// A section label in capitals, in the accent colour.
Text {
    property string teks

    text: teks.toUpperCase()
    textFormat: Text.PlainText
    color: Kleur.tamatie
    font.pixelSize: Kit.sp(12)
    font.weight: Font.Bold
    font.letterSpacing: Kit.sp(1.5)
    wrapMode: Text.Wrap
    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: teks
    Accessible.ignored: !visible
}
