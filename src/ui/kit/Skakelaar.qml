import QtQuick
import Brenvala

// A switch that only shows `aan`; the row around it (SkakelRy) takes the tap.
Item {
    id: root

    property bool aan

    implicitWidth: 52
    implicitHeight: 32
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.aan ? Kleur.tamatie : Kleur.lyn
        border.width: 2
        border.color: root.aan ? "transparent" : Kleur.lyn
    }
    Rectangle {
        objectName: "duim"
        width: root.aan ? 24 : 16
        height: width
        radius: width / 2
        anchors.verticalCenter: parent.verticalCenter
        x: root.LayoutMirroring.enabled !== root.aan ? root.width - width - (root.aan ? 4 : 8) : (root.aan ? 4 : 8)
        color: root.aan ? "#ffffffff" : Kleur.grys
        Behavior on x {
            NumberAnimation {
                duration: 100
            }
        }
    }
}
