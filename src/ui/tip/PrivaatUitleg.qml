import QtQuick
import Brenvala
import QtQuick.Layouts

// The private home in a layout of its own: the compact header, the mode switch and the
// chosen layout's body, all bound to the tip screen's state. The page scrolls only with
// little room; otherwise it fits the window and the body takes the height left.
Rectangle {
    id: root

    required property TipModel model
    property Component uitlegKnoppie: null
    property Component modusSkakelaar: null
    readonly property bool sonderRol: !Kit.minPlek
    // The calculator's body while it shows: it takes the keys nothing else took.
    readonly property Item sleutels: root.model.uitleg === Uitleg.SAKREKENAAR ? lyf.item as Item : null
    // The calculator's keypad takes the focus as the layout opens.
    readonly property Item eersteFokus: root.model.uitleg === Uitleg.SAKREKENAAR && lyf.item
        ? (lyf.item as SakrekenaarInhoud).sleutelbord : null

    color: Kleur.papier

    Flickable {
        id: blad
        objectName: "kompakBlad"
        anchors.fill: parent
        anchors.bottomMargin: Sleutelbord.hoogte
        contentWidth: width
        contentHeight: kolom.height
        interactive: !root.sonderRol
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: kolom
            width: Kit.kolomWydte(blad.width, 18)
            x: (blad.width - width) / 2
            height: root.sonderRol ? blad.height : implicitHeight
            spacing: 0

            KompakKop {
                objectName: "kompakKop"
                Layout.fillWidth: true
                Layout.topMargin: 10
                uitlegKnoppie: root.uitlegKnoppie
                onInstellings: root.model.instellings()
                onGeskiedenis: root.model.geskiedenis()
                onBeginOor: root.model.beginOor()
            }
            Loader {
                Layout.fillWidth: true
                Layout.topMargin: 10
                active: root.modusSkakelaar !== null
                visible: active
                sourceComponent: root.modusSkakelaar
            }
            // The chosen layout's body: compact (1) or the calculator (2).
            Loader {
                id: lyf
                objectName: "privaatLyf"
                Layout.fillWidth: true
                Layout.fillHeight: root.sonderRol
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                sourceComponent: root.model.uitleg === Uitleg.SAKREKENAAR ? sakrekenaar : kompak
            }
        }
    }

    // qmllint disable unqualified
    Component {
        id: kompak
        KompakInhoud {
            objectName: "kompakInhoud"
            sonderRol: root.sonderRol
            model: root.model
        }
    }
    Component {
        id: sakrekenaar
        SakrekenaarInhoud {
            objectName: "sakrekenaarInhoud"
            sonderRol: root.sonderRol
            model: SakrekenaarModel {
                tip: root.model
                onHaptiek: root.model.haptiek(TipModel.Keuse)
            }
        }
    }
    // qmllint enable unqualified
}
