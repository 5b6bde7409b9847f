pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Brenvala

// The calculator's tape: earlier calculations, newest first. A tapped answer goes back
// into the expression; "Clear" empties the tape; "Done", a tap outside or Escape close.
T.Popup {
    id: root

    required property SakrekenaarModel model
    // Its name for a screen reader.
    readonly property string titel: Kit.tr("Lint", "Tape")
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

    function klaar() {
        root.model.wysLint = false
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
                    root.klaar()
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
            onActivated: inhoud.model.wysLint = false
        }
        Teks {
            id: titel
            objectName: "lintTitel"
            width: inhoud.dlg.availableWidth
            text: Kit.tr("Lint", "Tape")
            wrapMode: Text.NoWrap
            font.pixelSize: Kit.sp(24)
            font.weight: Font.Bold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Flickable {
            id: blad
            width: inhoud.dlg.availableWidth
            // Scrolls when the entries are taller than the window leaves.
            height: Math.min(lys.implicitHeight,
                             Math.max(80, (inhoud.dlg.parent ? inhoud.dlg.parent.height : 600) - 48 - inhoud.dlg.topPadding
                                          - inhoud.dlg.bottomPadding - titel.height - knoppies.height - 32))
            contentHeight: lys.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: lys
                width: blad.width
                Byskrif {
                    width: parent.width
                    text: Kit.tr("Tik op 'n antwoord om dit weer te gebruik.", "Tap an answer to use it again.")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item { width: 1; height: 8 }
                Repeater {
                    model: inhoud.model.lint
                    Drukknop {
                        id: inskrywing
                        required property int index
                        required property string uitdrukking
                        required property string antwoord
                        required property string antwoordMooi
                        objectName: "inskrywing" + index
                        width: lys.width
                        implicitHeight: reël.implicitHeight + 16
                        leftPadding: 6
                        rightPadding: 6
                        topPadding: 8
                        bottomPadding: 8
                        rondheid: 10
                        text: uitdrukking + " = " + antwoordMooi
                        onClicked: inhoud.model.kiesLint(antwoord)
                        background: Rectangle {
                            radius: 10
                            color: Kleur.ink
                            opacity: inskrywing.pressed ? 0.08 : 0
                        }
                        contentItem: Column {
                            id: reël
                            Bedrag {
                                width: parent.width
                                horizontalAlignment: Text.AlignRight
                                text: inskrywing.uitdrukking
                                color: Kleur.grys
                                font.pixelSize: Kit.sp(13)
                                wrapMode: Text.WrapAnywhere
                                Accessible.ignored: true
                            }
                            Bedrag {
                                width: parent.width
                                horizontalAlignment: Text.AlignRight
                                text: "= " + inskrywing.antwoordMooi
                                font.weight: Font.Bold
                                font.pixelSize: Kit.sp(17)
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
        Row {
            id: knoppies
            anchors.right: parent.right
            spacing: 8
            TeksKnoppie {
                objectName: "veeUit"
                teks: Kit.tr("Vee uit", "Clear")
                kleur: Kleur.grys
                onClicked: inhoud.model.veeLintUit()
            }
            TeksKnoppie {
                objectName: "lintKlaar"
                teks: Kit.tr("Klaar", "Done")
                kleur: Kleur.tamatie
                vet: true
                onClicked: inhoud.model.wysLint = false
            }
        }
    }
}
