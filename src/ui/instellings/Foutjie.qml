import QtQuick
import Brenvala

// An inline error under a field, in the accent colour.
Text {
    property string teks

    width: parent ? parent.width : implicitWidth
    leftPadding: 4
    bottomPadding: 8
    text: teks
    textFormat: Text.PlainText
    color: Kleur.tamatie
    font.pixelSize: Kit.sp(12)
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
