import QtQuick
import Brenvala

// A one-of-several choice: a radio ring and a bold title over a grey explanation, in a
// card whose border turns to the accent when chosen. Every tap reports clicked().
Keuse {
    id: root

    property string titel
    property string teks
    property int minReels: 3

    contentItem: Rectangle {
        implicitWidth: 160
        implicitHeight: kolom.implicitHeight + 28
        radius: 18
        clip: true
        color: Kleur.strokie
        border.width: root.gekies ? 2 : 1
        border.color: root.gekies ? Kleur.tamatie : Kleur.lyn
        Behavior on border.color { ColorAnimation { duration: 150 } }

        Column {
            id: kolom
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 6
            Row {
                spacing: 8
                Radio {
                    anchors.verticalCenter: parent.verticalCenter
                    grootte: 18
                    kern: 10
                    gekies: root.gekies
                }
                Teks {
                    anchors.verticalCenter: parent.verticalCenter
                    width: kolom.width - 26
                    text: root.titel
                    font.pixelSize: Kit.sp(14)
                    font.weight: Font.Bold
                }
            }
            Byskrif {
                width: kolom.width
                text: root.teks
                font.pixelSize: Kit.sp(12)
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(16)
                height: Math.max(implicitHeight, root.minReels * Kit.sp(16))
            }
        }
    }
}
