import QtQuick
import Brenvala

// A tappable information row: title over subtitle, and a chevron. The About and
// settings screens lead on to their pages with it.
Drukknop {
    id: root

    property string titel
    property string onderskrif

    width: parent ? parent.width : implicitWidth
    padding: 16
    implicitHeight: inhoud.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: titel
    Accessible.description: onderskrif

    background: Rectangle {
        radius: 18
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Kleur.ink
            opacity: root.pressed ? 0.08 : 0
        }
    }
    contentItem: Item {
        id: inhoud
        implicitHeight: Math.max(tekste.implicitHeight, chevron.implicitHeight)
        Column {
            id: tekste
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - chevron.width
            Teks {
                width: parent.width
                text: root.titel
                font.weight: Font.Bold
            }
            Byskrif {
                width: parent.width
                text: root.onderskrif
                font.pixelSize: Kit.sp(12)
            }
        }
        Byskrif {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            font.pixelSize: Kit.grootPx(22)
            Accessible.ignored: true
        }
    }
}
