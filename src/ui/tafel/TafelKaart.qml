import QtQuick
import Brenvala

// One road into a table split: heading line, title, text and a row of buttons.
Rectangle {
    id: root

    property string etiket
    property bool uitgelig
    property string titel
    property string teks
    default property alias knoppies: ry.data

    width: parent ? parent.width : implicitWidth
    implicitHeight: kolom.height + 36
    radius: 20
    border.width: uitgelig ? 1.5 : 1
    border.color: uitgelig ? Kleur.mosterd : Kleur.lyn
    color: uitgelig ? Qt.rgba(Kleur.mosterd.r, Kleur.mosterd.g, Kleur.mosterd.b, 0.10) : Kleur.strokie
    clip: true

    Column {
        id: kolom
        x: 18
        y: 18
        width: root.width - 36

        Teks {
            objectName: "etiket"
            width: parent.width
            text: root.etiket
            color: root.uitgelig ? Kleur.ink : Kleur.tamatie
            font.pixelSize: Kit.sp(11)
            font.weight: Font.Bold
            font.letterSpacing: Kit.sp(1.2)
        }
        Item { width: 1; height: 6 }
        Teks {
            objectName: "titel"
            width: parent.width
            text: root.titel
            font.pixelSize: Kit.sp(17)
            font.weight: Font.Bold
        }
        Item { width: 1; height: 4 }
        Byskrif {
            objectName: "teks"
            width: parent.width
            text: root.teks
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(18)
        }
        Item { width: 1; height: 14 }
        AanpasRy {
            id: ry
            spasie: 8
            perRy: 1
        }
    }
}
