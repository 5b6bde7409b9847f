import QtQuick
import Brenvala

// A theme choice: a miniature of the app in that theme's fixed palettes, its name and
// description and a radio ring. Every tap reports clicked().
Keuse {
    id: root

    property int keuse

    contentItem: Rectangle {
        implicitWidth: 100
        implicitHeight: kolom.implicitHeight + 20
        radius: 18
        clip: true
        color: Kleur.strokie
        border.width: root.gekies ? 2 : 1
        border.color: root.gekies ? Kleur.tamatie : Kleur.lyn
        Behavior on border.color { ColorAnimation { duration: 150 } }

        Column {
            id: kolom
            x: 10
            y: 10
            width: parent.width - 20

            Rectangle {
                objectName: "voorskou"
                width: kolom.width
                height: 64
                radius: 10
                clip: true
                color: "transparent"
                Row {
                    anchors.fill: parent
                    anchors.margins: 1
                    MiniStrokie {
                        visible: root.keuse !== TemaKeuse.DONKER
                        width: root.keuse === TemaKeuse.STELSEL ? parent.width / 2 : parent.width
                        height: parent.height
                        kleure: Kleur.ligPalet
                    }
                    MiniStrokie {
                        visible: root.keuse !== TemaKeuse.LIG
                        width: root.keuse === TemaKeuse.STELSEL ? parent.width / 2 : parent.width
                        height: parent.height
                        kleure: Kleur.donkerPalet
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "transparent"
                    border.width: 1
                    border.color: Kleur.lyn
                }
            }
            Item { width: 1; height: 10 }
            Teks {
                width: kolom.width
                horizontalAlignment: Text.AlignHCenter
                text: Kit.temaLabel(root.keuse)
                font.weight: Font.Bold
            }
            Byskrif {
                width: kolom.width
                horizontalAlignment: Text.AlignHCenter
                text: Kit.temaBeskrywing(root.keuse)
                font.pixelSize: Kit.sp(11)
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(14)
                height: Math.max(implicitHeight, 2 * Kit.sp(14))
            }
            Item { width: 1; height: 8 }
            Radio {
                anchors.horizontalCenter: parent.horizontalCenter
                grootte: 20
                kern: 12
                gekies: root.gekies
            }
        }
    }
}
