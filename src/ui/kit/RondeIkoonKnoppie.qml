import QtQuick
import Brenvala

// A round button with a thin border and no fill; its content is centred.
Drukknop {
    id: root

    property real grootte: 48
    default property alias inhoud: houer.data

    width: grootte
    height: grootte
    implicitWidth: grootte
    implicitHeight: grootte
    padding: 0
    Accessible.role: Accessible.Button

    background: Rectangle {
        radius: width / 2
        color: root.pressed ? Qt.rgba(Kleur.ink.r, Kleur.ink.g, Kleur.ink.b, 0.12) : "transparent"
        border.width: 1
        border.color: Kleur.lyn
    }
    contentItem: Item {
        Item {
            id: houer
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
