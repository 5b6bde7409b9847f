import QtQuick
import Brenvala

// One person's card: name, total and paid chip in a soft strip, then the item shares,
// subtotal, VAT and tip.
Rectangle {
    id: root

    required property string naam
    required property string totaal
    required property bool betaal
    required property UitslagRyModel lyne
    required property bool leeg
    required property UitslagRyModel somme
    signal betaalGetik()

    width: parent ? parent.width : 0
    height: kolom.height
    radius: 18
    clip: true
    color: Kleur.strokie
    border.width: 1
    border.color: Kleur.lyn

    Column {
        id: kolom
        width: parent.width

        Rectangle {
            width: parent.width
            height: kop.height + 24
            color: Kleur.tamatieSag
            NaamEnBedrag {
                id: kop
                x: 16
                y: 12
                width: parent.width - 32
                naam: Column {
                    Teks {
                        width: parent.width
                        text: root.naam
                        font.pixelSize: Kit.sp(17)
                        font.weight: Font.Bold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Bedrag {
                        objectName: "totaal"
                        text: root.totaal
                        color: Kleur.tamatie
                        font.weight: Font.Bold
                        font.pixelSize: Kit.grootSp(20)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                bedrag: Tikvlak {
                    id: chip
                    objectName: "betaal_" + root.naam
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: root.betaal
                    Accessible.name: chipTeks.text
                    onClicked: root.betaalGetik()
                    contentItem: Rectangle {
                        implicitWidth: chipTeks.implicitWidth + 24
                        implicitHeight: Math.max(44, chipTeks.implicitHeight + 14)
                        radius: height / 2
                        color: root.betaal ? Kleur.ink : Kleur.strokie
                        border.width: 1
                        border.color: root.betaal ? Kleur.ink : Kleur.lyn
                        Teks {
                            id: chipTeks
                            anchors.centerIn: parent
                            text: root.betaal ? Kit.tr("Betaal ✓", "Paid ✓") : Kit.tr("Merk betaal", "Mark paid")
                            color: root.betaal ? Kleur.papier : Kleur.ink
                            font.pixelSize: Kit.sp(13)
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }

        Column {
            x: 16
            width: parent.width - 32
            topPadding: 10
            bottomPadding: 10
            Repeater {
                model: root.lyne
                UitslagLyn {
                    required etiket
                    required bedrag
                    klein: true
                }
            }
            Byskrif {
                visible: root.leeg
                text: Kit.tr("Niks gekies nie", "Nothing picked")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 6 }
            Repeater {
                model: root.somme
                UitslagLyn {
                    required etiket
                    required bedrag
                    klein: true
                    grys: true
                }
            }
        }
    }
}
