import QtQuick
import Brenvala

// A tile of the calculator's settings strip: a small label over a value; the whole tile
// is one button, read as label and value.
Drukknop {
    id: root

    property string etiket
    property string waarde

    text: etiket + " " + waarde
    implicitWidth: Math.max(etiketTeks.implicitWidth, waardeTeks.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(50, kolom.implicitHeight + topPadding + bottomPadding)
    leftPadding: 6
    rightPadding: 6
    topPadding: 4
    bottomPadding: 4
    rondheid: 14

    background: Rectangle {
        radius: 14
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Kleur.ink
            opacity: root.pressed ? 0.1 : 0
        }
    }
    contentItem: Item {
        clip: true
        Column {
            id: kolom
            anchors.centerIn: parent
            width: parent.width
            Byskrif {
                id: etiketTeks
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.etiket
                wrapMode: Text.NoWrap
                font.pixelSize: Kit.sp(11)
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Bedrag {
                id: waardeTeks
                objectName: root.objectName + "Waarde"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.waarde
                font.weight: Font.Bold
                font.pixelSize: Kit.sp(15)
                Accessible.ignored: true
            }
        }
    }
}
