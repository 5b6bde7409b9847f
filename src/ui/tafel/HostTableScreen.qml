pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The host's table: hand the bill over, see who has picked what, take picks in, pick for
// others, and go on to the result. All values come from `model`; nothing shows while no
// bill is hosted.
Item {
    id: root

    required property TafelModel model

    // The name just picked for through the pick-for card, which closes behind it.
    property string gekiesVir: ""
    // Back on the table after picking, where the button that opened it has gone (with the
    // host's own picks, or with the card): the row of whom the picks are for, the next
    // thing to check.
    function terugFokus(): Item {
        for (let i = 0; i < persoonRye.count; ++i) {
            const ry = persoonRye.itemAt(i) as PersoonRy
            if (ry && (root.gekiesVir !== "" ? ry.person === root.gekiesVir : root.model.isEie(ry.person)))
                return ry
        }
        return null
    }
    function kiesVir() {
        root.gekiesVir = root.model.kiesVirNaam.trim()
        root.model.kiesVirBevestig()
    }

    component Gat: Item {
        property real h
        width: 1
        height: h
    }

    SkermRaam {
        id: raam
        visible: root.model.heeftRekening
        titel: Kit.tr("Die tafel", "The table")
        onTerug: root.model.terug()

        voet: Knoppie {
            objectName: "uitslag"
            teks: Kit.tr("Bereken wie betaal wat →", "Work out who pays what →")
            styl: KnoppieStyl.Tamatie
            aan: root.model.uitslagAan
            onClicked: root.model.uitslag()
        }

        // The hand-over card.
        Kaart {
            NaamEnBedrag {
                width: parent.width
                // Read as one text, as the eye takes the row in: the code with its label,
                // the items and the total.
                Accessible.role: Accessible.StaticText
                Accessible.name: Kit.tr("Tafel-kode", "Table code") + " " + root.model.kode + " " + root.model.itemsTeks
                                 + " " + root.model.totaalTeks
                naam: Column {
                    Byskrif {
                        text: Kit.tr("Tafel-kode", "Table code")
                        font.pixelSize: Kit.sp(12)
                    }
                    Bedrag {
                        objectName: "kode"
                        text: root.model.kode
                        font.weight: Font.DemiBold
                        font.letterSpacing: Kit.sp(3)
                        font.pixelSize: Kit.grootPx(22)
                    }
                }
                bedrag: Column {
                    Byskrif {
                        anchors.right: parent.right
                        text: root.model.itemsTeks
                        font.pixelSize: Kit.sp(12)
                    }
                    Bedrag {
                        objectName: "totaal"
                        anchors.right: parent.right
                        text: root.model.totaalTeks
                        font.weight: Font.DemiBold
                        font.pixelSize: Kit.sp(17)
                    }
                }
            }
            Gat { h: 14 }
            Teks {
                width: parent.width
                text: Kit.tr("Stuur die rekening na die tafel", "Send the bill to the table")
                font.weight: Font.Bold
            }
            Byskrif {
                width: parent.width
                text: Kit.tr("Mense by die tafel skandeer die QR-kode met Brenvala. Wie nie daar is nie, kry dit op WhatsApp.",
                             "People at the table scan the QR code with Brenvala. Anyone not there gets it on WhatsApp.")
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(18)
            }
            Gat { h: 12 }
            AanpasRy {
                Knoppie {
                    objectName: "wysQr"
                    AanpasRy.gewig: 1
                    teks: Kit.tr("Wys QR-kode", "Show QR code")
                    hoogte: 48
                    onClicked: root.model.wysQr()
                }
                Knoppie {
                    objectName: "deelRekening"
                    AanpasRy.gewig: 1
                    teks: Kit.tr("WhatsApp / deel", "WhatsApp / share")
                    styl: KnoppieStyl.Lyn
                    hoogte: 48
                    onClicked: root.model.deelRekening()
                }
            }
            Gat { h: 8 }
            Skakel {
                objectName: "wysigItems"
                onClicked: root.model.wysigItems()
                contentItem: Teks {
                    text: Kit.tr("Wysig items", "Edit items")
                    wrapMode: Text.NoWrap
                    color: Kleur.tamatie
                    font.pixelSize: Kit.sp(13)
                    font.weight: Font.DemiBold
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Gat { h: 22 }

        // Who has picked.
        Item {
            width: parent.width
            height: Math.max(wieKop.height, teller.height)
            Etiket {
                id: wieKop
                objectName: "wieKop"
                anchors.bottom: parent.bottom
                width: parent.width - teller.width - 8
                teks: root.model.wieKop
            }
            Bedrag {
                id: teller
                objectName: "teller"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: root.model.tellerTeks
                color: Kleur.grys
            }
        }
        Gat { h: 8 }
        Rectangle {
            objectName: "vordering"
            width: parent.width
            height: 6
            radius: 3
            color: Kleur.lyn
            clip: true
            Rectangle {
                width: parent.width * root.model.kiesVordering
                height: parent.height
                radius: 3
                color: Kleur.tamatie
            }
        }
        Gat { h: 12 }
        Knoppie {
            objectName: "kiesMyEie"
            visible: root.model.toonEie
            teks: Kit.tr("Kies my eie items", "Pick my own items")
            hoogte: 50
            onClicked: {
                root.gekiesVir = ""
                root.model.kiesMyEie()
            }
        }
        Gat { h: 10; visible: root.model.toonEie }
        Column {
            objectName: "persone"
            width: parent.width
            spacing: 8
            Repeater {
                id: persoonRye
                model: root.model.persone
                PersoonRy {
                    onClicked: root.model.kiesVirPersoon(person)
                }
            }
        }

        // Receiving picks.
        Gat { h: 16 }
        Etiket { teks: Kit.tr("Ontvang keuses", "Receive picks") }
        Gat { h: 10 }
        AanpasRy {
            Knoppie {
                objectName: "skandeerKeuse"
                AanpasRy.gewig: 1
                teks: Kit.tr("Skandeer QR", "Scan QR")
                styl: KnoppieStyl.Lyn
                hoogte: 48
                onClicked: root.model.skandeerKeuse()
            }
            Knoppie {
                objectName: "plakKeuse"
                AanpasRy.gewig: 1
                teks: Kit.tr("Plak boodskap", "Paste message")
                styl: KnoppieStyl.Lyn
                hoogte: 48
                onClicked: root.model.plakKeuse()
            }
        }

        // Pick for someone at the table, on this computer.
        Gat { h: 8 }
        Knoppie {
            objectName: "kiesVirOop"
            visible: !root.model.kiesVirOop
            teks: Kit.tr("+ Kies vir iemand op hierdie rekenaar", "+ Pick for someone on this computer")
            styl: KnoppieStyl.Lyn
            hoogte: 48
            onClicked: root.model.maakKiesVirOop()
        }
        Kaart {
            visible: root.model.kiesVirOop
            opvulling: 12
            // Opened, the card takes the typing and comes into view.
            onVisibleChanged: if (visible) kiesVirVeld.invoer.forceActiveFocus()
            Byskrif {
                objectName: "kiesVirWenk"
                width: parent.width
                text: Kit.tr("Vir iemand sonder die app: gee die rekenaar aan, of kies namens hulle.",
                             "For someone without the app: pass the computer over, or pick on their behalf.")
            }
            Gat { h: 8 }
            Row {
                width: parent.width
                spacing: 8
                Veld {
                    id: kiesVirVeld
                    objectName: "kiesVirVeld"
                    width: parent.width - 96 - 8
                    anchors.verticalCenter: parent.verticalCenter
                    waarde: root.model.kiesVirNaam
                    plekhouer: Kit.tr("Naam", "Name")
                    etiket: Kit.tr("Naam van wie jy voor kies", "Name of who you pick for")
                    onChange: (teks) => root.model.kiesVirNaamVerander(teks)
                    onKlaar: if (root.model.kiesVirKan) root.kiesVir()
                }
                Knoppie {
                    objectName: "kiesVirBevestig"
                    width: 96
                    anchors.verticalCenter: parent.verticalCenter
                    teks: Kit.tr("Kies →", "Pick →")
                    hoogte: 46
                    aan: root.model.kiesVirKan
                    onClicked: root.kiesVir()
                }
            }
        }

        // Add names for a big group.
        Gat { h: 8 }
        Knoppie {
            objectName: "nuweNameOop"
            visible: !root.model.nuweNameOop
            teks: Kit.tr("+ Voeg name by (groot groep)", "+ Add names (big group)")
            styl: KnoppieStyl.Lyn
            hoogte: 48
            onClicked: root.model.maakNuweNameOop()
        }
        Kaart {
            visible: root.model.nuweNameOop
            opvulling: 12
            onVisibleChanged: if (visible) nuweNameVeld.invoer.forceActiveFocus()
            Byskrif {
                width: parent.width
                text: Kit.tr("Tik almal se name, geskei met kommas. Hulle verskyn as \"nog niks gekies nie\" totdat hulle self kies of jy vir hulle kies.",
                             "Type everyone's names, separated by commas. They show as \"nothing picked yet\" until they pick or you pick for them.")
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(18)
            }
            Gat { h: 8 }
            Veld {
                id: nuweNameVeld
                objectName: "nuweNameVeld"
                width: parent.width
                waarde: root.model.nuweName
                plekhouer: Kit.tr("bv. Thandi, Pieter, Lerato", "e.g. Thandi, Pieter, Lerato")
                etiket: Kit.tr("Almal se name", "Everyone's names")
                onChange: (teks) => root.model.nuweNameVerander(teks)
                onKlaar: if (root.model.nuweNameKan) root.model.nuweNameVoegBy()
            }
            Gat { h: 8 }
            AanpasRy {
                Knoppie {
                    objectName: "nuweNameKanselleer"
                    AanpasRy.gewig: 1
                    teks: Kit.tr("Kanselleer", "Cancel")
                    styl: KnoppieStyl.Lyn
                    hoogte: 46
                    onClicked: root.model.nuweNameKanselleer()
                }
                Knoppie {
                    objectName: "nuweNameVoegBy"
                    AanpasRy.gewig: 1
                    teks: Kit.tr("Voeg by", "Add")
                    hoogte: 46
                    aan: root.model.nuweNameKan
                    onClicked: root.model.nuweNameVoegBy()
                }
            }
        }

        Gat { h: 8; visible: root.model.toonVinnig }
        Knoppie {
            objectName: "vinnigKies"
            visible: root.model.toonVinnig
            teks: Kit.tr("⚡ Kies vinnig vir almal", "⚡ Quick pick for everyone")
            hoogte: 48
            onClicked: root.model.vinnigKies()
        }

        // Items nobody has picked yet.
        Column {
            objectName: "ongekiesAfdeling"
            width: parent.width
            visible: root.model.toonOngekies
            Gat { h: 22 }
            Etiket { objectName: "ongekiesKop"; teks: root.model.ongekiesKop }
            Gat { h: 8 }
            Kaart {
                opvulling: 12
                Repeater {
                    model: root.model.ongekies
                    AfdelingItemRy {
                        skakel: Kit.tr("👥 Deel met almal", "👥 Share with everyone")
                        onSkakelGetik: (item) => root.model.deelMetAlmal(item)
                    }
                }
            }
        }

        // Items shared by everyone.
        Column {
            objectName: "gedeelAfdeling"
            width: parent.width
            visible: root.model.toonGedeel
            Gat { h: 22 }
            Etiket { objectName: "gedeelKop"; teks: root.model.gedeelKop }
            Gat { h: 8 }
            Kaart {
                opvulling: 12
                Repeater {
                    model: root.model.gedeel
                    AfdelingItemRy {
                        skakel: Kit.tr("Laat mense dit eerder self kies", "Let people pick it themselves")
                        onSkakelGetik: (item) => root.model.laatSelfKies(item)
                    }
                }
            }
        }

        Gat { h: 14; visible: root.model.toonHerinner }
        Knoppie {
            objectName: "herinner"
            visible: root.model.toonHerinner
            teks: Kit.tr("📣 Herinner die tafel om te kies", "📣 Remind the table to pick")
            styl: KnoppieStyl.Lyn
            hoogte: 48
            onClicked: root.model.herinnerTafel()
        }
        Gat { h: 28 }
        Skakel {
            objectName: "gooiWeg"
            onClicked: root.model.gooiWegVra()
            contentItem: Teks {
                text: Kit.tr("🗑  Gooi weg en begin 'n nuwe rekening", "🗑  Discard and start a new bill")
                wrapMode: Text.NoWrap
                color: Kleur.tamatie
                font.pixelSize: Kit.sp(13)
                font.weight: Font.DemiBold
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    GooiRekeningWegDialoog {
        objectName: "gooiWegDialoog"
        visible: root.model.gooiWegOop && root.model.heeftRekening
        gedeel: true
        onGooiWeg: root.model.gooiWegBevestig()
        onKanselleer: root.model.gooiWegKanselleer()
    }
}
