import QtQuick
import Brenvala

// One line of the host's draft: name, price and remove, the units, and the share-with-
// everyone switch; once the bill is with the table, a read-only summary. The fields
// show the stored line; every change leaves through the signals.
Rectangle {
    id: root

    // The line's fields, by the draft model's role names.
    required property real key
    required property string name
    required property string priceText
    required property int qty
    required property bool almal
    required property int index
    property bool gesluit
    signal naamGetik(string teks)
    signal prysGetik(string teks)
    signal verwyder()
    signal verdeel()
    signal stuksGekies(int stuks)
    signal almalGewissel()
    // The focus to the row's first field (read-only, the row has no control).
    function fokus() {
        if (!root.gesluit)
            Toegang.stelFokus(naamVeld.invoer)
    }

    readonly property ItemRyModel ry: ItemRyModel {
        naam: root.name
        prysTeks: root.priceText
        stuks: root.qty
        nommer: root.index + 1
    }

    width: parent ? parent.width : implicitWidth
    implicitHeight: kolom.height + 16
    radius: 14
    color: Kleur.strokie
    border.width: 1
    border.color: Kleur.lyn
    clip: true

    Column {
        id: kolom
        x: 8
        y: 8
        width: root.width - 16

        Item {
            visible: root.gesluit
            width: parent.width
            height: lees.height + 12

            NaamEnBedrag {
                id: lees
                objectName: "leesLyn"
                x: 6
                y: 6
                width: parent.width - 12
                spasie: 8
                naam: Teks {
                    text: root.ry.leesNaam
                }
                bedrag: Bedrag {
                    text: root.ry.bedrag
                    font.pixelSize: Kit.sp(15)
                }
            }
        }

        Item {
            id: velde
            visible: !root.gesluit
            width: parent.width
            height: Kit.minPlek ? naamVeld.height + 6 + Math.max(prysVeld.height, 48)
                                : Math.max(naamVeld.height, prysVeld.height, 48)

            Veld {
                id: naamVeld
                objectName: "itemNaam"
                width: Kit.minPlek ? velde.width : velde.width - 6 - 104 - 48
                y: Kit.minPlek ? 0 : (velde.height - height) / 2
                waarde: root.name
                plekhouer: "Item"
                etiket: root.ry.naamSpraak
                onChange: (teks) => root.naamGetik(teks)
            }
            Veld {
                id: prysVeld
                objectName: "itemPrys"
                x: Kit.minPlek ? 0 : naamVeld.width + 6
                y: Kit.minPlek ? naamVeld.height + 6 + (Math.max(height, 48) - height) / 2 : (velde.height - height) / 2
                width: Kit.minPlek ? velde.width - 48 : 104
                waarde: root.priceText
                plekhouer: "0,00"
                etiket: root.ry.prysSpraak
                mono: true
                regs: true
                sleutelbord: Qt.ImhFormattedNumbersOnly
                onChange: (teks) => root.prysGetik(teks)
            }
            Drukknop {
                id: verwyderKnop
                objectName: "itemVerwyder"
                x: velde.width - 48
                y: Kit.minPlek ? naamVeld.height + 6 + (Math.max(prysVeld.height, 48) - 48) / 2 : (velde.height - 48) / 2
                width: 48
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: root.ry.verwyderSpraak
                onClicked: root.verwyder()
                background: Rectangle {
                    radius: 24
                    color: Kleur.ink
                    opacity: verwyderKnop.pressed ? 0.1 : 0
                }
                contentItem: Byskrif {
                    text: "\u2715"
                    wrapMode: Text.NoWrap
                    font.pixelSize: Kit.sp(16)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }

        Item {
            visible: !root.gesluit
            width: parent.width
            height: stuksRy.height + 6

            AanpasRy {
                id: stuksRy
                x: 4
                y: 6
                width: parent.width - 4
                volBreedte: false
                spasie: 6

                StuksKieser {
                    objectName: "itemStuks"
                    waarde: root.qty
                    min: root.ry.minStuks
                    maks: root.ry.maksStuks
                    maksBreedte: stuksRy.width
                    etiket: root.ry.stuksEtiket
                    onChange: (nuut) => root.stuksGekies(nuut)
                }
                Skakel {
                    objectName: "itemVerdeel"
                    visible: root.ry.verdeelbaar
                    onClicked: root.verdeel()
                    contentItem: Teks {
                        text: Kit.tr("Verdeel in aparte items", "Split into separate items")
                        wrapMode: Text.NoWrap
                        color: Kleur.tamatie
                        font.pixelSize: Kit.sp(12)
                        font.weight: Font.DemiBold
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        AlmalSkakelaar {
            visible: !root.gesluit && root.ry.deelbaar
            aan: root.almal
            onWissel: root.almalGewissel()
        }
    }
}
