import QtQuick
import Brenvala

// The radio indicator of a choice card: a ring, filled at its centre when chosen.
Rectangle {
    property real grootte: 18
    property real kern: 10
    property bool gekies

    width: grootte
    height: grootte
    radius: grootte / 2
    color: "transparent"
    border.width: 2
    border.color: gekies ? Kleur.tamatie : Kleur.lyn
    Accessible.ignored: true

    Rectangle {
        anchors.centerIn: parent
        width: parent.kern
        height: parent.kern
        radius: width / 2
        color: parent.gekies ? Kleur.tamatie : "transparent"
    }
}
