import QtQuick
import Brenvala

// The ring around a control that has the keyboard focus: 2 wide in the accent colour
// (`kleur`), 3 outside the control's edge, rounded like it (`rondheid`, the control's
// radius).
Rectangle {
    id: ring

    property Item teiken: parent
    property real rondheid: 8
    property bool wys: teiken ? teiken.activeFocus : false
    property color kleur: Kleur.tamatie

    objectName: "fokusRing"
    parent: teiken
    x: -3
    y: -3
    width: teiken ? teiken.width + 6 : 0
    height: teiken ? teiken.height + 6 : 0
    z: 100
    radius: rondheid > 0 ? rondheid + 3 : 0
    color: "transparent"
    border.width: 2
    border.color: ring.kleur
    visible: wys
    Accessible.ignored: true
}
