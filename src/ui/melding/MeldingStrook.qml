import QtQuick
import Brenvala

// The toast strip: the toast on offer as a dark chip near the bottom, above the whole
// app. Fixed colours, the same in both palettes; it takes no touches.
Item {
    id: strook
    property Meldings bron: Meldings
    // Space the keyboard takes at the bottom while it is open.
    property real onderRand: Sleutelbord.hoogte

    anchors.fill: parent
    enabled: false

    // The chip exists while a toast is on offer and while it fades out.
    // Qt 6.4's Loader cannot create a component bound to this file (pragma ComponentBehavior),
    // so the loaded content reads the ids outside it.
    // qmllint disable unqualified
    Loader {
        id: laaier
        // True while the chip shows at all, so it stays while fading out.
        property bool vervaag: false
        active: strook.bron.sigbaar || vervaag
        sourceComponent: Teks {
            id: skyf
            objectName: "meldingSkyf"
            readonly property real maks: Math.min(480, strook.width - 48)
            // The loader takes the chip's size, so the chip places itself in the strip.
            x: (strook.width - width) / 2
            y: strook.height - 64 - strook.onderRand - height
            width: Math.min(maks, implicitWidth)
            leftPadding: 18
            rightPadding: 18
            topPadding: 12
            bottomPadding: 12
            text: strook.bron.teks
            horizontalAlignment: Text.AlignHCenter
            color: "#FFFFFFFF"
            font.pixelSize: Kit.sp(15)
            // Starts transparent and fades in; fades out with its last text once the toast is gone.
            opacity: 0
            visible: opacity > 0
            Component.onCompleted: opacity = Qt.binding(() => strook.bron.sigbaar ? 1 : 0)
            onOpacityChanged: laaier.vervaag = opacity > 0
            Behavior on opacity { NumberAnimation { duration: 150 } }

            // Read out once, politely, through the status node below.
            Accessible.ignored: true

            Rectangle {
                z: -1
                anchors.fill: parent
                radius: 20
                color: "#E6302C28"
            }
        }
    }
    // qmllint enable unqualified

    // The status node lies where the chip shows and outlives it: a screen reader that
    // comes to the toast late still hears its text.
    Item {
        readonly property Item skyf: laaier.item as Item
        x: skyf ? skyf.x : 0
        y: skyf ? skyf.y : 0
        width: skyf ? skyf.width : 0
        height: skyf ? skyf.height : 0
        Kennis {
            objectName: "meldingKennis"
            teks: strook.bron.sigbaar ? strook.bron.teks : ""
        }
    }
}
