pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// What is new in the newest release, once after an update: its bullets and "Lekker!".
// Every way out (the button, a tap outside, Escape) reports `klaar`.
Item {
    id: root

    signal klaar()

    NuusteVrystelling {
        id: nuus
    }

    AppDialoog {
        id: dialoog
        objectName: "watsNuutDialoog"
        visible: true
        titel: nuus.titel
        bevestig: Kit.tr("Lekker!", "Great!")
        onBevestigd: root.klaar()
        onWeg: root.klaar()

        Repeater {
            model: nuus.punte
            Byskrif {
                required property string modelData
                width: dialoog.availableWidth
                text: modelData
                font.pixelSize: Kit.sp(14)
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(20)
            }
        }
    }
}
