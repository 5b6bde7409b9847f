pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// Who pays what: the result options, the unclaimed and totals cards, one card per person,
// and the share, remind, pay-QR and settle actions. Nothing is drawn without a hosted bill.
Item {
    id: root

    required property UitslagModel model

    component Gat: Item {
        property real h
        width: 1
        height: h
    }

    SkermRaam {
        visible: root.model.heeftRekening
        titel: root.model.titel
        onTerug: root.model.terug()

        voet: AanpasRy {
            visible: root.model.heeftRekening
            Knoppie {
                objectName: "deel"
                AanpasRy.gewig: 1
                teks: Kit.tr("Deel uitslag", "Share result")
                styl: KnoppieStyl.Lyn
                onClicked: root.model.deelOop = true
            }
            Knoppie {
                objectName: "afhandel"
                AanpasRy.gewig: 1.4
                teks: Kit.tr("Merk as afgehandel ✓", "Mark as settled ✓")
                styl: KnoppieStyl.Tamatie
                onClicked: root.model.afhandelOop = true
            }
        }

        Etiket { teks: Kit.tr("Hoe verdeel ons?", "How do we split?") }
        Gat { h: 8 }
        AanpasRy {
            perRy: 2
            hoeveel: 2
            Pil {
                objectName: "elkeen"
                AanpasRy.gewig: 1
                teks: Kit.tr("Elkeen vir sy items", "Each pays for their items")
                gekies: !root.model.gelyk
                onClicked: root.model.kiesGelyk(false)
            }
            Pil {
                objectName: "gelyk"
                AanpasRy.gewig: 1
                teks: Kit.tr("Almal betaal gelyk", "Everyone pays equally")
                gekies: root.model.gelyk
                onClicked: root.model.kiesGelyk(true)
            }
        }
        Byskrif {
            objectName: "gelykWenk"
            visible: root.model.gelyk
            width: parent.width
            topPadding: 6
            text: root.model.gelykWenk
            font.pixelSize: Kit.sp(12)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(16)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Gat { h: 14 }
        Etiket { teks: Kit.tr("Brenvala", "Tip") }
        Gat { h: 8 }
        AanpasRy {
            perRy: 3
            hoeveel: tipPille.count
            Repeater {
                id: tipPille
                model: root.model.tipPille
                Pil {
                    required property int bp
                    required teks
                    objectName: "tip" + bp
                    AanpasRy.gewig: 1
                    gekies: root.model.tipBp === bp
                    onClicked: root.model.kiesTip(bp)
                }
            }
        }
        Gat { h: 14 }
        Etiket { teks: Kit.tr("Rond elkeen op na", "Round each up to") }
        Gat { h: 8 }
        AanpasRy {
            perRy: 2
            Repeater {
                model: root.model.rondPille
                Pil {
                    required property string modelData
                    required property int index
                    objectName: "rond" + index
                    AanpasRy.gewig: 1
                    teks: modelData
                    gekies: root.model.rond === index
                    onClicked: root.model.kiesRond(index)
                }
            }
        }
        Gat { h: 12; visible: root.model.oorWaarskuwing.length > 0 }
        Teks {
            objectName: "oorWaarskuwing"
            visible: root.model.oorWaarskuwing.length > 0
            width: parent.width
            text: root.model.oorWaarskuwing
            color: Kleur.tamatie
            font.pixelSize: Kit.sp(12)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(16)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Gat { h: 16; visible: root.model.toonOngekies }
        Kaart {
            objectName: "ongekies"
            width: parent.width
            visible: root.model.toonOngekies
            opvulling: 14
            SkakelRy {
                objectName: "verdeelOngekies"
                width: parent.width
                aan: root.model.verdeelOngekies
                onChange: (aan) => root.model.stelVerdeelOngekies(aan)
                contentItem: Item {
                    implicitHeight: Math.max(ongekiesKol.height, skakelaar.height)
                    Column {
                        id: ongekiesKol
                        width: parent.width - skakelaar.width - 12
                        anchors.verticalCenter: parent.verticalCenter
                        Teks {
                            objectName: "ongekiesTitel"
                            width: parent.width
                            text: root.model.ongekiesTitel
                            font.pixelSize: Kit.sp(14)
                            font.weight: Font.DemiBold
                        }
                        Byskrif {
                            objectName: "ongekiesSub"
                            width: parent.width
                            text: root.model.ongekiesSub
                            font.pixelSize: Kit.sp(12)
                        }
                    }
                    Skakelaar {
                        id: skakelaar
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        aan: root.model.verdeelOngekies
                    }
                }
            }
        }
        Gat { h: 20 }
        Kaart {
            objectName: "totale"
            width: parent.width
            opvulling: 14
            Repeater {
                model: root.model.totaalRye
                Item {
                    id: ry
                    required property string etiket
                    required property string bedrag
                    required property int soort
                    // Rows (one bold), or a note: the included VAT, a shortfall, the rounding.
                    readonly property bool isRy: soort === UitslagRySoort.Lyn || soort === UitslagRySoort.LynVet
                    width: parent.width
                    height: isRy ? lynRy.height : notaRy.height
                    UitslagLyn {
                        id: lynRy
                        visible: ry.isRy
                        etiket: ry.isRy ? ry.etiket : ""
                        bedrag: ry.isRy ? ry.bedrag : ""
                        vet: ry.soort === UitslagRySoort.LynVet
                    }
                    Teks {
                        id: notaRy
                        visible: !ry.isRy
                        width: ry.width
                        topPadding: ry.soort === UitslagRySoort.BtwNota ? 0 : 4
                        text: ry.isRy ? "" : ry.etiket
                        color: ry.soort === UitslagRySoort.KortNota ? Kleur.tamatie : Kleur.grys
                        font.family: ry.soort === UitslagRySoort.BtwNota ? Kit.mono : Application.font.family
                        font.pixelSize: Kit.sp(12)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
        Gat { h: 20 }
        Item {
            width: parent.width
            height: Math.max(kop.height, telling.height)
            Etiket {
                id: kop
                objectName: "perPersoon"
                anchors.bottom: parent.bottom
                teks: root.model.perPersoonKop
            }
            Bedrag {
                id: telling
                objectName: "betaalTelling"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: root.model.betaalTelling
                color: Kleur.grys
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        Gat { h: 10; visible: root.model.herinnerTeks.length > 0 }
        Knoppie {
            objectName: "herinner"
            visible: root.model.herinnerTeks.length > 0
            teks: root.model.herinnerTeks
            styl: KnoppieStyl.Lyn
            hoogte: 48
            onClicked: root.model.herinner()
        }
        Gat { h: 8; visible: root.model.toonBetaalQr }
        Knoppie {
            objectName: "betaalQr"
            visible: root.model.toonBetaalQr
            teks: Kit.tr("💳 Wys betaal-QR (kaart, Apple/Google/Samsung Pay)", "💳 Show pay QR (card, Apple/Google/Samsung Pay)")
            styl: KnoppieStyl.Lyn
            hoogte: 48
            onClicked: root.model.betaalQrOop = true
        }
        Gat { h: 10 }
        Column {
            width: parent.width
            spacing: 12
            Repeater {
                model: root.model.persone
                PersoonKaart {
                    required property int index
                    objectName: "persoon" + index
                    onBetaalGetik: root.model.wisselBetaal(index)
                }
            }
        }
    }

    // Each dialog shows while its flag is set.
    UitslagDialoog {
        objectName: "deelDialoog"
        visible: root.model.deelOop
        titel: Kit.tr("Hoe wil jy deel?", "How do you want to share?")
        teks: Kit.tr("'n Strokie-prent lyk netjies in WhatsApp. Teks is makliker om te kopieer.",
                     "A receipt picture looks neat in WhatsApp. Text is easier to copy.")
        bevestig: Kit.tr("🧾 Prent", "🧾 Picture")
        afwys: Kit.tr("Teks", "Text")
        onBevestigd: root.model.deelPrent()
        onAfgewys: root.model.deelTeks()
        onBuite: root.model.deelOop = false
    }
    UitslagDialoog {
        objectName: "afhandelDialoog"
        visible: root.model.afhandelOop
        titel: Kit.tr("Merk as afgehandel?", "Mark as settled?")
        teks: root.model.afhandelTeks
        bevestig: Kit.tr("Afgehandel", "Settled")
        afwys: Kit.tr("Nog nie", "Not yet")
        onBevestigd: root.model.afhandel()
        onAfgewys: root.model.afhandelOop = false
        onBuite: root.model.afhandelOop = false
    }
    UitslagDialoog {
        objectName: "betaalQrDialoog"
        visible: root.model.betaalQrOop
        titel: Kit.tr("Skandeer om te betaal", "Scan to pay")
        titelVet: false
        bevestig: Kit.tr("Klaar", "Done")
        bevestigVet: false
        onBevestigd: root.model.betaalQrOop = false
        onBuite: root.model.betaalQrOop = false
        qr: root.model.betaalQrPas ? root.model.betaalskakel : ""
        wenk: Kit.tr("Rig die foon se kamera hierop (ook 'n iPhone). Die betaalbladsy maak oop: betaal met kaart, of Apple Pay, Google Pay of Samsung Pay as jou betaaldiens dit aanbied.",
                     "Point the phone's camera at this (an iPhone works too). The payment page opens: pay by card, or Apple Pay, Google Pay or Samsung Pay if your payment service offers it.")
        skakel: root.model.betaalskakelKort
    }
}
