import QtQuick
import Brenvala
import QtQuick.Layouts

// The in-app share panel over the whole app: what is being shared, and the ways to
// hand it on. It shows while DeelPaneel has an offer open; every way out closes it.
Item {
    id: root

    property DeelPaneel bron: DeelPaneel

    anchors.fill: parent
    visible: bron.oop

    component PaneelKnoppie: Drukknop {
        id: knop
        property bool hoof: false
        Layout.fillWidth: true
        implicitHeight: Math.max(52, etiket.implicitHeight + 20)
        Accessible.role: Accessible.Button
        Accessible.name: text
        background: Rectangle {
            radius: 16
            color: knop.hoof ? Kleur.ink : "transparent"
            border.width: knop.hoof ? 0 : 1
            border.color: Kleur.lyn
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Kleur.ink
                opacity: knop.pressed ? 0.12 : 0
            }
        }
        contentItem: Text {
            id: etiket
            text: knop.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            color: knop.hoof ? Kleur.papier : Kleur.ink
            font.pixelSize: Kit.sp(16)
            font.weight: Font.DemiBold
        }
    }

    // The sheet exists only while an offer is open.
    // Qt 6.4's Loader cannot create a component bound to this file (pragma ComponentBehavior),
    // so the loaded content reads the ids outside it.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        active: root.bron.oop
        sourceComponent: Item {
            Rectangle {
                objectName: "deelAgter"
                anchors.fill: parent
                color: "#80000000"
                TapHandler {
                    onTapped: root.bron.sluit()
                }
            }

            Rectangle {
                id: vel
                objectName: "deelVel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Math.min(kolom.implicitHeight + 44, root.height - 40)
                radius: 22
                color: Kleur.strokie
                // Taps on the sheet stay on it.
                TapHandler {}


                ColumnLayout {
                    id: kolom
                    x: 22
                    y: 22
                    width: vel.width - 44
                    height: vel.height - 44
                    spacing: 12

                    Text {
                        objectName: "deelTitel"
                        Layout.fillWidth: true
                        text: root.bron.titel
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Kleur.ink
                        font.family: Kit.wordmark
                        font.weight: Font.Bold
                        font.pixelSize: Kit.grootPx(22)
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: Math.min(voorskou.implicitHeight + 24, 260)
                        radius: 14
                        color: Kleur.papier
                        border.width: 1
                        border.color: Kleur.lyn
                        clip: true
                        Flickable {
                            anchors.fill: parent
                            anchors.margins: 12
                            contentWidth: width
                            contentHeight: voorskou.implicitHeight
                            boundsBehavior: Flickable.StopAtBounds
                            Text {
                                id: voorskou
                                objectName: "deelVoorskou"
                                width: parent.width
                                text: root.bron.isLeer ? root.bron.leerNaam : root.bron.teks
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: Kleur.ink
                                font.family: Kit.mono
                                font.pixelSize: Kit.sp(13)
                            }
                        }
                    }
                    PaneelKnoppie {
                        objectName: "deelKopieer"
                        visible: !root.bron.isLeer
                        hoof: true
                        text: Kit.tr("Kopieer", "Copy")
                        onClicked: root.bron.kopieer()
                    }
                    PaneelKnoppie {
                        objectName: "deelStoor"
                        hoof: root.bron.isLeer
                        text: Kit.tr("Stoor as lêer", "Save as a file")
                        onClicked: root.bron.stoor()
                    }
                    PaneelKnoppie {
                        objectName: "deelEpos"
                        visible: !root.bron.isLeer
                        text: Kit.tr("Stuur per e-pos", "Send by e-mail")
                        onClicked: root.bron.epos()
                    }
                    PaneelKnoppie {
                        objectName: "deelSluit"
                        text: Kit.tr("Maak toe", "Close")
                        onClicked: root.bron.sluit()
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
