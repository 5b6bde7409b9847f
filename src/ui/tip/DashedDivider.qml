import QtQuick
import QtQuick.Shapes
import Brenvala

// A dashed rule across the full width, 14 high: 10 device pixels on, 8 off, 2 thick.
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
        // In stroke widths: 10 and 8 device pixels.
        dashPattern: [5, 4]
        dashOffset: 0
        startX: 0
        startY: root.height / 2
        PathLine { x: root.width; y: root.height / 2 }
    }
}
