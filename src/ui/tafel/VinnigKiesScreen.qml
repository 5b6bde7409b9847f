pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// Quick pick: one person after the other, tap what they had. Every tap is stored at once.
Item {
    id: root

    required property VinnigKiesModel model

    component Gat: Item {
        property real h
        width: 1
        height: h
    }

    SkermRaam {
        visible: root.model.heeftRekening
        titel: Kit.tr("Kies vinnig", "Quick pick")
        onTerug: root.model.klaar()

        voet: AanpasRy {
            Knoppie {
                objectName: "klaar"
                AanpasRy.gewig: 1
                teks: Kit.tr("Klaar", "Done")
                styl: KnoppieStyl.Lyn
                onClicked: root.model.klaar()
            }
            Knoppie {
                objectName: "volgende"
                AanpasRy.gewig: 1.6
                visible: root.model.heeftVolgende
                teks: root.model.volgendeTeks
                styl: KnoppieStyl.Tamatie
                onClicked: root.model.volgendePersoon()
            }
        }

        Byskrif {
            width: parent.width
            text: Kit.tr("Kies 'n persoon, tik wat hulle gehad het, en gaan na die volgende. Alles word dadelik gestoor.",
                         "Pick a person, tap what they had, and move to the next. Everything is saved straight away.")
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(18)
        }
        Gat { h: 14 }
        Etiket { objectName: "wieKop"; teks: root.model.wieKop }
        Gat { h: 8 }
        AanpasRy {
            spasie: 6
            Repeater {
                model: root.model.persone
                Keuse {
                    id: chip
                    required property string person
                    required property string etiket
                    required property bool gekies
                    required property bool geenKeuses
                    objectName: "chip_" + person
                    onClicked: root.model.kies(person)
                    contentItem: Rectangle {
                        implicitWidth: chipTeks.implicitWidth + 28
                        implicitHeight: Math.max(44, chipTeks.implicitHeight + 22)
                        radius: height / 2
                        clip: true
                        color: chip.gekies ? Kleur.ink : Kleur.strokie
                        border.width: 1
                        border.color: chip.gekies ? Kleur.ink : chip.geenKeuses ? Kleur.tamatie : Kleur.lyn
                        Teks {
                            id: chipTeks
                            objectName: "etiket"
                            anchors.centerIn: parent
                            text: chip.etiket
                            color: chip.gekies ? Kleur.papier : chip.geenKeuses ? Kleur.tamatie : Kleur.ink
                            font.pixelSize: Kit.sp(14)
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
        Byskrif {
            topPadding: 4
            text: Kit.tr("• = nog niks gekies nie", "• = nothing picked yet")
            wrapMode: Text.NoWrap
            font.pixelSize: Kit.sp(11)
        }
        Gat { h: 18 }
        Etiket { objectName: "watKop"; teks: root.model.watKop }
        Gat { h: 8 }
        Column {
            width: parent.width
            spacing: 6
            Repeater {
                model: root.model.items
                Rectangle {
                    id: kaart
                    required property int itemId
                    required property string itemTeks
                    required property string ook
                    required property string bedrag
                    required property bool gekies
                    required property bool toonStuks
                    required property int stuks
                    required property int qty
                    required property string stuksEtiket
                    required property string anderNota
                    required property bool teVeel
                    width: parent.width
                    height: kolom.height
                    radius: 12
                    clip: true
                    color: gekies ? Kleur.tamatieSag : Kleur.strokie
                    border.width: gekies ? 2 : 1
                    border.color: gekies ? Kleur.tamatie : Kleur.lyn

                    Column {
                        id: kolom
                        width: parent.width
                        Tikvlak {
                            objectName: "item" + kaart.itemId
                            width: parent.width
                            Accessible.role: Accessible.CheckBox
                            Accessible.checkable: true
                            Accessible.checked: kaart.gekies
                            Accessible.name: kaart.itemTeks
                            onClicked: root.model.wissel(kaart.itemId)
                            contentItem: Item {
                                implicitHeight: Math.max(48, ry.height + 16)
                                NaamEnBedrag {
                                    id: ry
                                    x: 12
                                    y: (parent.height - height) / 2
                                    width: parent.width - 24
                                    naam: Row {
                                        Text {
                                            width: 18
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: kaart.gekies ? "✓" : ""
                                            color: Kleur.tamatie
                                            font.weight: Font.Bold
                                        }
                                        Column {
                                            width: parent.width - 18
                                            anchors.verticalCenter: parent.verticalCenter
                                            Teks {
                                                width: parent.width
                                                text: kaart.itemTeks
                                                font.pixelSize: Kit.sp(14)
                                                font.weight: kaart.gekies ? Font.DemiBold : Font.Normal
                                            }
                                            Byskrif {
                                                width: parent.width
                                                visible: kaart.ook.length > 0
                                                text: kaart.ook
                                                font.pixelSize: Kit.sp(11)
                                            }
                                        }
                                    }
                                    bedrag: Bedrag {
                                        text: kaart.bedrag
                                        font.pixelSize: Kit.sp(14)
                                    }
                                }
                            }
                        }
                        Column {
                            visible: kaart.toonStuks
                            x: 30
                            width: parent.width - 42
                            bottomPadding: 8
                            StuksKieser {
                                objectName: "stuks" + kaart.itemId
                                waarde: kaart.stuks
                                min: 0
                                maks: kaart.qty
                                etiket: kaart.stuksEtiket
                                onChange: (nuut) => root.model.stelStuks(kaart.itemId, nuut)
                            }
                            Teks {
                                width: parent.width
                                visible: kaart.anderNota.length > 0
                                text: kaart.anderNota
                                color: kaart.teVeel ? Kleur.tamatie : Kleur.grys
                                font.pixelSize: Kit.sp(11)
                            }
                        }
                    }
                }
            }
        }
        Gat { h: 12; visible: root.model.almalNota.length > 0 }
        Byskrif {
            width: parent.width
            visible: root.model.almalNota.length > 0
            text: root.model.almalNota
            font.pixelSize: Kit.sp(12)
        }
    }
}
