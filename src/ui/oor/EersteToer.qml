pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The first-run tour: four full pages over everything, skip at the top, the page dots
// and the back and forward buttons at the bottom. It reports `klaar` when skipped,
// finished, or left backwards from the first page; every touch stays with it.
Rectangle {
    id: root

    signal klaar()
    readonly property ToerModel model: ToerModel {
        onKlaar: root.klaar()
    }

    color: Kleur.papier
    // A pane named by the page on show, as a screen is; each new page is announced.
    Accessible.role: Accessible.Pane
    Accessible.name: root.model.titels[root.model.bladsyNr] ?? ""
    Keys.onEscapePressed: TerugStuurder.stuur()
    Keys.onBackPressed: TerugStuurder.stuur()

    // Back (Esc, the mouse's back button) goes to the tour while it is shown.
    TerugHanteerder {
        onTerug: root.model.terugGebaar()
    }

    // The touch guard: nothing reaches the screens beneath.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: (muis) => { if (muis.button === Qt.BackButton) TerugStuurder.stuur() }
        onWheel: (wiel) => { wiel.accepted = true }
    }

    Column {
        id: kolom
        x: (root.width - width) / 2
        y: 16
        width: Kit.kolomWydte(root.width, 26)
        height: root.height - 32

        Item {
            id: slaanRy
            width: parent.width
            height: slaanOor.implicitHeight
            TeksKnoppie {
                id: slaanOor
                objectName: "slaanOor"
                anchors.right: parent.right
                teks: root.model.slaanOorTeks
                kleur: Kleur.grys
                grootte: 15
                onClicked: root.model.slaanOor()
            }
        }

        Item {
            id: bladsye
            objectName: "bladsye"
            width: parent.width
            height: kolom.height - slaanRy.height - kolletjies.height - knoppe.height

            Repeater {
                model: root.model.aantal
                delegate: Flickable {
                    id: blad
                    required property int index
                    readonly property bool huidige: root.model.bladsyNr === index
                    objectName: "bladsy" + index
                    anchors.fill: parent
                    contentHeight: Math.max(height, inhoud.height)
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    opacity: huidige ? 1 : 0
                    visible: opacity > 0
                    enabled: huidige
                    Behavior on opacity { NumberAnimation { duration: 220 } }
                    onHuidigeChanged: if (huidige) contentY = 0

                    Column {
                        id: inhoud
                        width: blad.width
                        y: Math.max(0, (blad.height - height) / 2)
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 120
                            height: 120
                            radius: 60
                            color: Kleur.tamatieSag
                            Text {
                                anchors.centerIn: parent
                                text: root.model.ikoon(blad.index)
                                textFormat: Text.PlainText
                                font.pixelSize: Kit.grootPxTot(52, 1.0)
                                Accessible.ignored: true
                            }
                        }
                        Item { width: 1; height: 28 }
                        Titel {
                            objectName: "titel"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: root.model.titels[blad.index]
                            font.pixelSize: Kit.grootPx(28)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Item { width: 1; height: 12 }
                        Byskrif {
                            objectName: "teks"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: root.model.tekste[blad.index]
                            font.pixelSize: Kit.sp(16)
                            lineHeightMode: Text.FixedHeight
                            lineHeight: Kit.sp(23)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                }
            }
        }

        Item {
            id: kolletjies
            objectName: "kolletjies"
            width: parent.width
            height: 8 + 36
            Accessible.role: Accessible.StaticText
            Accessible.name: root.model.bladsyBeskrywing
            Kennis {
                id: bladKennis
                objectName: "bladKennis"
            }
            Connections {
                target: root.model
                function onBladsyChanged() {
                    bladKennis.se(root.model.titels[root.model.bladsyNr] + ". " + root.model.tekste[root.model.bladsyNr])
                }
            }
            Row {
                anchors.centerIn: parent
                Repeater {
                    model: root.model.aantal
                    delegate: Item {
                        id: kol
                        required property int index
                        width: kolletjie.width + 8
                        height: 8
                        Rectangle {
                            id: kolletjie
                            x: 4
                            width: root.model.bladsyNr === kol.index ? 22 : 8
                            height: 8
                            radius: 4
                            color: root.model.bladsyNr === kol.index ? Kleur.tamatie : Kleur.lyn
                        }
                    }
                }
            }
        }

        Row {
            id: knoppe
            width: parent.width
            spacing: 10
            Knoppie {
                id: terug
                objectName: "toerTerug"
                visible: root.model.bladsyNr >= 1
                width: 110
                styl: KnoppieStyl.Lyn
                teks: root.model.terugTeks
                onClicked: {
                    const hier = terug.activeFocus
                    root.model.terug()
                    // Gone with the first page: the focus it had goes on to the button beside it.
                    if (hier && !terug.visible)
                        Toegang.stelFokus(vorentoe)
                }
            }
            Knoppie {
                id: vorentoe
                objectName: "toerVorentoe"
                width: knoppe.width - (terug.visible ? terug.width + knoppe.spacing : 0)
                styl: KnoppieStyl.Tamatie
                teks: root.model.vorentoeTeks
                onClicked: root.model.vorentoe()
            }
        }
    }
}
