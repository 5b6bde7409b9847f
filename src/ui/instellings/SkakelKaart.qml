import QtQuick
import Brenvala

// A settings switch: title and explanation beside a switch, the whole card one toggle
// that reports change(!aan); it shows what the caller passes back.
SkakelRy {
    id: root

    property string titel
    property string teks

    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: Math.max(kolom.implicitHeight, skakelaar.height) + 24
        radius: 18
        clip: true
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn
        Column {
            id: kolom
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - skakelaar.width - 12
            Teks {
                width: parent.width
                text: root.titel
                font.weight: Font.Bold
            }
            Byskrif {
                width: parent.width
                text: root.teks
                font.pixelSize: Kit.sp(12)
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(17)
            }
        }
        Skakelaar {
            id: skakelaar
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            aan: root.aan
        }
    }
}
