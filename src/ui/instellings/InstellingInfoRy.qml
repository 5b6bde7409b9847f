import QtQuick
import Brenvala

// A row that leads to an information page: title, subtitle and a chevron.
Tikvlak {
    id: root

    property string titel
    property string onderskrif

    width: parent ? parent.width : implicitWidth
    Accessible.name: titel + ", " + onderskrif

    contentItem: Rectangle {
        implicitWidth: 200
        implicitHeight: kolom.implicitHeight + 28
        radius: 18
        clip: true
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn
        Column {
            id: kolom
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 56
            Text {
                width: parent.width
                text: root.titel
                textFormat: Text.PlainText
                color: Kleur.ink
                font.pixelSize: Kit.sp(15)
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: root.onderskrif
                textFormat: Text.PlainText
                color: Kleur.grys
                font.pixelSize: Kit.sp(12)
                wrapMode: Text.Wrap
            }
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            textFormat: Text.PlainText
            color: Kleur.grys
            font.pixelSize: Kit.grootPx(24)
        }
    }
}
