import QtQuick
import Brenvala

// The panel shown while a receipt photo is read: a spinner and one line. It offers no
// way to cancel and shows no progress.
Column {
    id: root

    width: parent ? parent.width : implicitWidth
    topPadding: 80
    spacing: 16

    Canvas {
        id: draai
        objectName: "leesDraai"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        height: 48
        property color kleur: Kleur.tamatie
        onKleurChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 4
            ctx.lineCap = "round"
            ctx.strokeStyle = kleur
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2 - 3, 0, Math.PI * 1.5)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }
    Teks {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width)
        text: Kit.tr("Lees die rekening\u2026", "Reading the bill\u2026")
        font.pixelSize: Kit.sp(16)
        horizontalAlignment: Text.AlignHCenter
    }
}
