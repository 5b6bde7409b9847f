pragma ComponentBehavior: Bound
import QtQuick
import Brenvala
import QtQuick.Templates as T

// The calculator's tip dialog: fixed pills and a half-percent slider. Every choice sets
// the tip at once and the dialog stays open; "Done", a tap outside or Escape close it.
T.Popup {
    id: root

    required property SakrekenaarModel model
    // Its name for a screen reader.
    readonly property string titel: Kit.tr("Hoeveel brenvala?", "How much tip?")
    // The keyboard focus goes back to what opened it.
    readonly property FokusTerug fokusTerug: FokusTerug { oop: root.visible; houer: root.contentItem }

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(560, Math.max(280, parent.width - 48)) : 312
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    dim: true
    focus: true
    visible: true
    closePolicy: T.Popup.NoAutoClose

    function sluit() {
        root.model.wysBrenvala = false
    }

    background: Item {
        MouseArea {
            objectName: "buite"
            x: -root.x
            y: -root.y
            z: -1
            width: root.parent ? root.parent.width : 0
            height: root.parent ? root.parent.height : 0
            onClicked: (muis) => {
                if (muis.x < root.x || muis.x >= root.x + root.width || muis.y < root.y || muis.y >= root.y + root.height)
                    root.sluit()
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 28
            color: Kleur.strokie
        }
    }
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)
    }

    contentItem: Inhoud { dlg: root; model: root.model }

    // The content, apart so that its ids stay out of the deferred contentItem.
    component Inhoud: Column {
        id: inhoud
        required property T.Popup dlg
        required property SakrekenaarModel model

        spacing: 16

        Shortcut {
            sequence: "Escape"
            enabled: inhoud.dlg.visible
            onActivated: inhoud.model.wysBrenvala = false
        }
        Teks {
            objectName: "brenvalaTitel"
            width: inhoud.dlg.availableWidth
            text: Kit.tr("Hoeveel brenvala?", "How much tip?")
            font.pixelSize: Kit.sp(24)
            font.weight: Font.Bold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Column {
            width: inhoud.dlg.availableWidth
            spacing: 10
            Grid {
                id: pille
                width: parent.width
                columns: 3
                spacing: 6
                Repeater {
                    model: inhoud.model.pille
                    PercentPill {
                        required property int bp
                        required teks
                        objectName: "pil" + bp
                        width: (pille.width - 2 * 6) / 3
                        gekies: bp === inhoud.model.tipBp
                        onClicked: inhoud.model.kiesTip(bp)
                    }
                }
            }
            Row {
                width: parent.width
                Skuifbalk {
                    id: skuif
                    objectName: "brenvalaSkuif"
                    width: parent.width - 64
                    height: 44
                    from: 0
                    to: inhoud.model.skuifMaks
                    stepSize: 1
                    value: inhoud.model.tipBp / inhoud.model.tipStap
                    Accessible.name: Kit.tr("Brenvala", "Tip")
                    spraakFaktor: inhoud.model.tipStap / 100
                    spraakWaarde: inhoud.model.tipWaarde
                    onMoved: (waarde) => inhoud.model.skuif(waarde)
                    background: Rectangle {
                        x: skuif.leftPadding
                        y: skuif.topPadding + skuif.availableHeight / 2 - height / 2
                        width: skuif.availableWidth
                        height: 4
                        radius: 2
                        color: Kleur.lyn
                        Rectangle {
                            width: skuif.visualPosition * parent.width
                            height: parent.height
                            radius: 2
                            color: Kleur.tamatie
                        }
                    }
                    handle: Rectangle {
                        x: skuif.leftPadding + skuif.visualPosition * (skuif.availableWidth - width)
                        y: skuif.topPadding + skuif.availableHeight / 2 - height / 2
                        width: 20
                        height: 20
                        radius: 10
                        color: Kleur.ink
                    }
                }
                Bedrag {
                    objectName: "brenvalaLees"
                    width: 64
                    height: 44
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    text: inhoud.model.tipWaarde
                    font.weight: Font.Bold
                    font.pixelSize: Kit.sp(17)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        TeksKnoppie {
            objectName: "brenvalaKlaar"
            anchors.right: parent.right
            teks: Kit.tr("Klaar", "Done")
            kleur: Kleur.tamatie
            vet: true
            onClicked: inhoud.model.wysBrenvala = false
        }
    }
}
