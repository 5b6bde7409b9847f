import QtQuick
import QtQuick.Layouts
import Brenvala

// The undo strip at the bottom of the window. The host passes its current offer (or
// null) as `ongedaan` and clears it on sluit(); the strip closes itself after the
// offer's time and keeps showing the last text while it slides away.
Item {
    id: root

    property Ongedaan ongedaan: null
    property Ongedaan onthou: null
    // How long an offer stays: 6 s (no accessibility service here asks for more).
    // qmllint disable type
    property int tyd: LocalOngedaan.ongedaanMs
    // qmllint enable type
    readonly property bool wys: ongedaan !== null
    signal sluit()

    anchors.bottom: parent ? parent.bottom : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: parent ? parent.width : 0
    height: strook.height + 32
    visible: onthou !== null && (wys || skuif < 1)
    clip: true

    // 0 shown, 1 below the window's edge.
    property real skuif: wys ? 0 : 1
    Behavior on skuif {
        SpringAnimation {
            spring: 4
            damping: 1
            epsilon: 0.005
        }
    }

    onOngedaanChanged: {
        if (ongedaan !== null)
            onthou = ongedaan
    }

    // Keyed on the offer's id: a new offer starts the full time again.
    // qmllint disable type
    property var sleutel: ongedaan !== null ? ongedaan.id : null
    // qmllint enable type
    onSleutelChanged: {
        if (sleutel === null)
            tydhouer.stop()
        else
            tydhouer.restart()
    }
    Component.onCompleted: {
        if (ongedaan !== null) {
            onthou = ongedaan
            tydhouer.restart()
        }
    }

    Timer {
        id: tydhouer
        interval: root.tyd
        onTriggered: root.sluit()
    }

    Rectangle {
        id: strook
        objectName: "strook"
        x: 16
        y: 16 + root.skuif * (height + 16)
        opacity: 1 - root.skuif
        width: root.width - 32
        height: ry.implicitHeight + 8
        radius: 16
        color: Kleur.ink

        Kennis {
            objectName: "ongedaanKennis"
            teks: root.wys && root.onthou ? root.onthou.teks : ""
        }

        RowLayout {
            id: ry
            x: 18
            y: 4
            width: parent.width - 18 - 6
            spacing: 0

            Teks {
                objectName: "teks"
                Layout.fillWidth: true
                text: root.onthou ? root.onthou.teks : ""
                color: Kleur.papier
                wrapMode: Text.Wrap
                // Read out once, politely, through the strip's status node.
                Accessible.ignored: true
            }
            TeksKnoppie {
                objectName: "ongedaan"
                teks: Kit.tr("Ongedaan", "Undo")
                kleur: Kleur.tamatie
                vet: true
                grootte: 15
                onClicked: {
                    const aanbod = root.onthou
                    if (aanbod)
                        aanbod.voerUit()
                    root.sluit()
                }
            }
        }
    }
}
