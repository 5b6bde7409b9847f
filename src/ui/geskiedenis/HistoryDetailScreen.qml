pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// One bill of the history: the summary, where to pay, the own paid mark, everyone's paid
// marks, the share and resend actions and the remove link. All values come from `model`.
Item {
    id: root

    required property GeskiedenisDetailModel model

    component Gat: Item {
        property real h
        width: 1
        height: h
    }

    SkermRaam {
        id: raam
        titel: root.model.titel
        onTerug: root.model.terug()

        Byskrif {
            objectName: "datum"
            text: root.model.datum
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Gat { h: 6 }
        AanpasRy {
            width: parent.width
            spasie: 6
            perRy: Kit.minPlek ? 2 : 0
            StatusChip {
                afgehandel: root.model.afgehandel
            }
            Chip {
                objectName: "rol"
                teks: root.model.rolTeks
                agtergrond: Kleur.lyn
                teksKleur: Kleur.ink
            }
        }
        Gat { h: 16 }

        // The own share, once the settlement is known.
        Column {
            width: parent.width
            visible: root.model.heeftAfhandeling
            Etiket {
                objectName: "eieEtiket"
                teks: root.model.eieEtiket
            }
            Gat { h: 8 }
            Kaart {
                objectName: "eieKaart"
                opvulling: 14
                Repeater {
                    model: root.model.lyne
                    GeskiedenisLyn {
                        width: parent.width
                        // The empty row is the gap before the totals; a bold row has 4 dp above it.
                        height: etiket === "" ? 6 : implicitHeight + (vet ? 4 : 0)
                        visible: root.model.eieGevind
                    }
                }
                Byskrif {
                    visible: !root.model.eieGevind
                    width: parent.width
                    text: Kit.tr("Jou naam is nie op hierdie rekening nie.", "Your name is not on this bill.")
                }
            }
        }

        // The guest's estimate while the settlement is awaited.
        Kaart {
            objectName: "wagKaart"
            visible: !root.model.heeftAfhandeling
            Teks {
                width: parent.width
                text: root.model.wagKop
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Gat { h: 6 }
            Byskrif {
                objectName: "wagTeks"
                width: parent.width
                text: root.model.wagTeks
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(18)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        // Where to pay the host.
        Column {
            width: parent.width
            visible: root.model.toonBetaalKaart
            Gat { h: 14 }
            Rectangle {
                objectName: "betaalKaart"
                width: parent.width
                height: betaal.height + 28
                radius: 18
                color: Kleur.tamatieSag
                Column {
                    id: betaal
                    x: 14
                    y: 14
                    width: parent.width - 28
                    Teks {
                        width: parent.width
                        text: root.model.betaalKop
                        font.weight: Font.Bold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Gat { h: 6 }
                    Repeater {
                        model: root.model.betaalReels
                        Bedrag {
                            required property string modelData
                            width: betaal.width
                            text: modelData
                            font.pixelSize: Kit.sp(13)
                            lineHeightMode: Text.FixedHeight
                            lineHeight: Kit.sp(19)
                            wrapMode: Text.WrapAnywhere
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }
                    Gat { h: 10 }
                    Knoppie {
                        objectName: "kopieer"
                        teks: Kit.tr("Kopieer besonderhede", "Copy details")
                        styl: KnoppieStyl.Lyn
                        hoogte: 44
                        onClicked: root.model.kopieer()
                    }
                    Gat { h: 8; visible: skakel.visible }
                    BetaalSkakelKnoppie {
                        id: skakel
                        width: parent.width
                        visible: root.model.betaalSkakel !== ""
                        etiket: root.model.betaalSkakelEtiket
                        onOop: root.model.betaalOop()
                    }
                }
            }
        }

        // The own paid mark.
        Gat { h: 14 }
        SkakelRy {
            objectName: "ekBetaal"
            width: parent.width
            aan: root.model.ekBetaal
            onChange: root.model.wisselBetaal()
            contentItem: Rectangle {
                implicitHeight: Math.max(titels.implicitHeight, skakelaar.implicitHeight) + 16
                radius: 16
                color: Kleur.strokie
                border.width: 1
                border.color: Kleur.lyn
                Column {
                    id: titels
                    x: 16
                    width: parent.width - 16 - 10 - skakelaar.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    Teks {
                        width: parent.width
                        text: root.model.betaalTitel
                        font.weight: Font.Medium
                    }
                    Byskrif {
                        width: parent.width
                        text: Kit.tr("Net vir jou eie rekordhouding", "Just for your own records")
                        font.pixelSize: Kit.sp(12)
                    }
                }
                Skakelaar {
                    id: skakelaar
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    aan: root.model.ekBetaal
                }
            }
        }

        // Everyone at the table and the actions on the settlement.
        Column {
            width: parent.width
            visible: root.model.heeftAfhandeling
            Gat { h: 22 }
            Item {
                width: parent.width
                height: Math.max(almalKop.height, telling.height)
                Etiket {
                    id: almalKop
                    anchors.bottom: parent.bottom
                    width: parent.width - telling.width - 8
                    teks: Kit.tr("Almal by die tafel", "Everyone at the table")
                }
                Bedrag {
                    id: telling
                    objectName: "telling"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    text: root.model.tellingTeks
                    color: Kleur.grys
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Byskrif {
                visible: root.model.gasheer
                width: parent.width
                topPadding: 2
                text: Kit.tr("Tik op iemand om te merk dat hulle jou betaal het.", "Tap someone to mark that they've paid you.")
                font.pixelSize: Kit.sp(12)
            }
            Gat { h: 8 }
            Kaart {
                objectName: "mense"
                opvulling: 6
                Repeater {
                    model: root.model.mense
                    Tikvlak {
                        id: persoon
                        required property int index
                        required property string naam
                        required property string bedrag
                        required property bool betaal
                        required property string sleutel
                        objectName: "persoon" + index
                        width: parent.width
                        enabled: root.model.gasheer
                        // Only a host marks who paid: for a guest the row is its texts.
                        Accessible.ignored: !root.model.gasheer
                        Accessible.role: Accessible.CheckBox
                        Accessible.checkable: true
                        // Qualified: the attached object's scope would find the card `betaal`.
                        Accessible.checked: persoon.betaal
                        Accessible.name: persoon.naam + ", " + persoon.bedrag
                        onClicked: root.model.persoon(sleutel)
                        contentItem: Item {
                            implicitHeight: Math.max(22, naamTeks.implicitHeight) + 20
                            Rectangle {
                                objectName: "merk"
                                x: 10
                                width: 22
                                height: 22
                                radius: 7
                                anchors.verticalCenter: parent.verticalCenter
                                color: persoon.betaal ? Kleur.tamatie : "transparent"
                                border.width: 2
                                border.color: persoon.betaal ? Kleur.tamatie : Kleur.lyn
                                Teks {
                                    anchors.centerIn: parent
                                    visible: persoon.betaal
                                    text: "✓"
                                    color: Kleur.opTamatie
                                    font.pixelSize: Kit.sp(13)
                                    font.weight: Font.Bold
                                }
                            }
                            Teks {
                                id: naamTeks
                                x: 10 + 22 + 10
                                width: parent.width - x - 10 - bedragTeks.width - 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: persoon.naam
                            }
                            Bedrag {
                                id: bedragTeks
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                text: persoon.bedrag
                                font.pixelSize: Kit.sp(15)
                            }
                        }
                    }
                }
            }
            Gat { h: 14 }
            Knoppie {
                objectName: "strokie"
                teks: Kit.tr("🧾 Deel as strokie-prent", "🧾 Share as receipt picture")
                styl: KnoppieStyl.Lyn
                onClicked: root.model.deelStrokie()
            }
            Column {
                width: parent.width
                visible: root.model.toonHerinner
                Gat { h: 14 }
                Knoppie {
                    objectName: "herinner"
                    teks: root.model.herinnerEtiket
                    onClicked: root.model.herinner()
                }
            }
            Gat { h: 14 }
            Knoppie {
                objectName: "stuurWeer"
                teks: root.model.stuurEtiket
                styl: KnoppieStyl.Lyn
                onClicked: root.model.stuurWeer()
            }
        }

        Gat { h: 24 }
        UitveeSkakel {
            objectName: "verwyder"
            etiket: Kit.tr("Verwyder uit geskiedenis", "Remove from history")
            titel: Kit.tr("Verwyder hierdie rekening?", "Remove this bill?")
            teks: Kit.tr("Dit verdwyn net uit jou geskiedenis op hierdie rekenaar. Ander mense s'n bly.",
                         "It only disappears from your history on this computer. Other people's stays.")
            bevestig: Kit.tr("Verwyder", "Remove")
            onBevestigd: root.model.verwyder()
        }
    }
}
