import QtQuick
import QtQuick.Shapes
import Brenvala

// A dashed rule across the full width, 14 high, 2 device pixels thick, 10 device pixels
// on and 8 off (the pattern counts in line widths).
Shape {
    id: root

    readonly property real dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    implicitHeight: 14
    height: 14
    antialiasing: true

    ShapePath {
        strokeColor: Qt.rgba(Kleur.grys.r, Kleur.grys.g, Kleur.grys.b, 0.6)
        strokeWidth: 2 / root.dpr
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        strokeStyle: ShapePath.DashLine
        dashPattern: [5, 4]
        dashOffset: 0
        startX: 0
        startY: root.height / 2
        PathLine { x: root.width; y: root.height / 2 }
    }
}
