import QtQuick
import Brenvala

// One person at the table: the initial, the name with what they picked, and their share.
// People who have picked nothing stand out with an accent border.
Tikvlak {
    id: root

    required property string person
    required property string voorletter
    required property string status
    required property string skatting
    required property bool geenKeuses

    width: parent ? parent.width : implicitWidth
    Accessible.role: Accessible.Button
    Accessible.name: Kit.sonderEmoji(person + ", " + status + ", " + skatting)

    contentItem: Rectangle {
        implicitHeight: Math.max(34, ry.height) + 24
        radius: 14
        color: Kleur.strokie
        border.width: 1
        border.color: root.geenKeuses ? Kleur.tamatie : Kleur.strokie
        clip: true

        Rectangle {
            x: 12
            width: 34
            height: 34
            radius: 17
            anchors.verticalCenter: parent.verticalCenter
            color: Kleur.tamatieSag
            Teks {
                anchors.centerIn: parent
                text: root.voorletter
                color: Kleur.tamatie
                font.weight: Font.Bold
            }
        }
        NaamEnBedrag {
            id: ry
            x: 12 + 34 + 12
            width: parent.width - x - 12
            anchors.verticalCenter: parent.verticalCenter
            naam: Column {
                spacing: 0
                Teks {
                    width: Math.min(implicitWidth, ry.width)
                    text: root.person
                    font.weight: Font.DemiBold
                }
                Teks {
                    width: Math.min(implicitWidth, ry.width)
                    text: root.status
                    color: root.geenKeuses ? Kleur.tamatie : Kleur.grys
                    font.pixelSize: Kit.sp(12)
                }
            }
            bedrag: Bedrag {
                text: root.skatting
                font.pixelSize: Kit.sp(14)
            }
        }
    }
}
