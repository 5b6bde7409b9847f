import QtQuick
import Brenvala

// The profile summary of the settings screen: avatar letter, name, what the profile
// lacks or which account it holds, and a chevron. A tap opens the profile.
Tikvlak {
    id: root

    property string letter
    property string naam
    property string tweede

    width: parent ? parent.width : implicitWidth
    Accessible.name: letter + ", " + naam + ", " + tweede

    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: Math.max(44, kolom.implicitHeight) + 28
        radius: 18
        clip: true
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn

        Rectangle {
            id: avatar
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 22
            color: Kleur.tamatieSag
            Teks {
                objectName: "avatar"
                anchors.centerIn: parent
                text: root.letter
                color: Kleur.tamatie
                font.pixelSize: Kit.sp(18)
                font.weight: Font.Bold
            }
        }
        Column {
            id: kolom
            anchors.left: avatar.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            Teks {
                objectName: "profielNaam"
                width: parent.width
                text: root.naam
                font.pixelSize: Kit.sp(16)
                font.weight: Font.Bold
            }
            Byskrif {
                objectName: "profielTweede"
                width: parent.width
                text: root.tweede
            }
        }
        Byskrif {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            font.pixelSize: Kit.grootPx(24)
        }
    }
}
