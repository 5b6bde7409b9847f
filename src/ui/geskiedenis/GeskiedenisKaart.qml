import QtQuick
import Brenvala

// One bill of the history: the host's initial, the table and its date, the own share and
// the bill's total, the status and paid chips. The whole card is one button.
Tikvlak {
    id: root

    required property string sleutel
    required property bool gasheer
    required property string voorletter
    required property string titel
    required property string datum
    required property string bedrag
    required property string totaal
    required property bool afgehandel
    required property bool ekBetaal

    Accessible.role: Accessible.Button
    // Everything the card shows: the share and the bill's total, the status and the paid mark.
    Accessible.name: titel + ", " + datum + ", " + bedrag + ", " + totaal + ", " + status.teks
                     + (ekBetaal ? ", " + betaal.teks : "")

    contentItem: Rectangle {
        implicitHeight: Math.max(42, kolom.height) + 28
        radius: 18
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn
        clip: true

        Rectangle {
            objectName: "avatar"
            x: 14
            width: 42
            height: 42
            radius: 21
            anchors.verticalCenter: parent.verticalCenter
            color: root.gasheer ? Kleur.ink : Kleur.tamatieSag
            Teks {
                anchors.centerIn: parent
                text: root.voorletter
                color: root.gasheer ? Kleur.papier : Kleur.tamatie
                font.weight: Font.Bold
            }
        }
        Column {
            id: kolom
            x: 14 + 42 + 12
            width: parent.width - x - 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            NaamEnBedrag {
                id: ry
                width: parent.width
                naam: Column {
                    Teks {
                        objectName: "titel"
                        width: Math.min(implicitWidth, ry.width)
                        text: root.titel
                        font.weight: Font.DemiBold
                    }
                    Byskrif {
                        text: root.datum
                        font.pixelSize: Kit.sp(12)
                    }
                }
                bedrag: Column {
                    Bedrag {
                        objectName: "bedrag"
                        anchors.right: parent.right
                        text: root.bedrag
                        font.weight: Font.Bold
                        font.pixelSize: Kit.sp(16)
                    }
                    Bedrag {
                        anchors.right: parent.right
                        text: root.totaal
                        color: Kleur.grys
                        font.pixelSize: Kit.sp(11)
                    }
                }
            }
            AanpasRy {
                width: parent.width
                spasie: 6
                StatusChip {
                    id: status
                    afgehandel: root.afgehandel
                }
                Chip {
                    id: betaal
                    objectName: "betaal"
                    visible: root.ekBetaal
                    teks: Kit.tr("Betaal ✓", "Paid ✓")
                    agtergrond: Kleur.ink
                    teksKleur: Kleur.papier
                }
            }
        }
    }
}
