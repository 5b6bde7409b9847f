import QtQuick
import Brenvala

// A card: a rounded, outlined surface that stacks its children in a column.
Rectangle {
    id: root

    property real opvulling: 16
    default property alias inhoud: kolom.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: kolom.implicitWidth + 2 * opvulling
    implicitHeight: kolom.height + 2 * opvulling
    radius: 18
    color: Kleur.strokie
    border.width: 1
    border.color: Kleur.lyn
    clip: true

    Column {
        id: kolom
        x: root.opvulling
        y: root.opvulling
        width: root.width - 2 * root.opvulling
    }
}
