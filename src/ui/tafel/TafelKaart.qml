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

        Text {
            objectName: "etiket"
            width: parent.width
            text: root.etiket
            textFormat: Text.PlainText
            color: root.uitgelig ? Kleur.ink : Kleur.tamatie
            font.pixelSize: Kit.sp(11)
            font.weight: Font.Bold
            font.letterSpacing: Kit.sp(1.2)
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 6 }
        Text {
            objectName: "titel"
            width: parent.width
            text: root.titel
            textFormat: Text.PlainText
            color: Kleur.ink
            font.pixelSize: Kit.sp(17)
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 4 }
        Text {
            objectName: "teks"
            width: parent.width
            text: root.teks
            textFormat: Text.PlainText
            color: Kleur.grys
            font.pixelSize: Kit.sp(13)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(18)
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 14 }
        AanpasRy {
            id: ry
            spasie: 8
            perRy: 1
        }
    }
}
