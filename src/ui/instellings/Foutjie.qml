import QtQuick
import Brenvala

// An inline error under a field, in the accent colour.
Teks {
    property string teks

    width: parent ? parent.width : implicitWidth
    leftPadding: 4
    bottomPadding: 8
    text: teks
    color: Kleur.tamatie
    font.pixelSize: Kit.sp(12)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
