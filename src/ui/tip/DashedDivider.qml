import QtQuick
import Brenvala

// A dashed rule across the full width, 14 high: 10 device pixels on, 8 off, 2 thick.
Canvas {
    id: root

    readonly property color kleur: Qt.rgba(Kleur.grys.r, Kleur.grys.g, Kleur.grys.b, 0.6)
    readonly property real dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1

    implicitHeight: 14
    height: 14
    onKleurChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = root.kleur
        ctx.lineWidth = 2 / root.dpr
        ctx.lineCap = "butt"
        ctx.setLineDash([10 / root.dpr, 8 / root.dpr])
        ctx.lineDashOffset = 0
        ctx.beginPath()
        ctx.moveTo(0, height / 2)
        ctx.lineTo(width, height / 2)
        ctx.stroke()
    }
}
