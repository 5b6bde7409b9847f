import QtQuick
import Brenvala

// The About screen: logo, name, version and maker, the description, the feedback mail,
// every release, and the rows to privacy, the tour and the licences.
SkermRaam {
    id: root

    required property OorModel model

    titel: Kit.tr("Oor Brenvala", "About Brenvala")
    onTerug: root.model.terugGevra()

    Row {
        width: parent.width
        spacing: 14
        Rectangle {
            // The logo tile keeps its own colour in both palettes.
            width: 64
            height: 64
            radius: 18
            color: "#E4572E"
            clip: true
            anchors.verticalCenter: parent.verticalCenter
            BrenvalaLogo {
                anchors.centerIn: parent
                width: 64
                height: 64
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 64 - 14
            Row {
                Titel {
                    id: naam
                    text: "Brenvala"
                    font.pixelSize: Kit.grootPx(28)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item {
                    width: 11
                    height: naam.height
                    Rectangle {
                        x: 3
                        y: parent.height - 8 - height
                        width: 8
                        height: 8
                        radius: 4
                        color: Kleur.tamatie
                    }
                }
            }
            Bedrag {
                objectName: "weergawe"
                width: parent.width
                text: root.model.weergaweLyn
                color: Kleur.grys
                font.pixelSize: Kit.sp(13)
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Byskrif {
                objectName: "krediet"
                width: parent.width
                text: root.model.krediet
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    Item { width: 1; height: 12 }
    Byskrif {
        objectName: "beskrywing"
        width: parent.width
        text: root.model.beskrywing
        font.pixelSize: Kit.sp(14)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(20)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: 20 }
    Knoppie {
        objectName: "terugvoer"
        teks: Kit.tr("💬 Stuur terugvoer of 'n voorstel", "💬 Send feedback or a suggestion")
        styl: KnoppieStyl.Ink
        onClicked: root.model.stuurTerugvoer()
    }
    Byskrif {
        objectName: "nota"
        width: parent.width
        topPadding: 6
        text: root.model.nota
        font.pixelSize: Kit.sp(12)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(16)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: 26 }
    Etiket {
        teks: Kit.tr("Wat's nuut", "What's new")
        Accessible.role: Accessible.Heading
    }
    Item { width: 1; height: 8 }
    Repeater {
        objectName: "vrystellings"
        model: root.model.vrystellings
        delegate: Column {
            id: vrystelling
            required property string titel
            required property string punte
            width: parent ? parent.width : 0
            Kaart {
                opvulling: 14
                Teks {
                    width: parent.width
                    text: vrystelling.titel
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item { width: 1; height: 4; visible: vrystelling.punte !== "" }
                Byskrif {
                    width: parent.width
                    visible: text !== ""
                    text: vrystelling.punte
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Kit.sp(19)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Item { width: 1; height: 8 }
        }
    }
    Item { width: 1; height: 18 }
    InfoRy {
        objectName: "privaatheid"
        titel: Kit.tr("Privaatheid & voorwaardes", "Privacy & terms")
        onderskrif: Kit.tr("Wat ons stoor, wat gedeel word, en jou regte", "What we store, what gets shared, and your rights")
        onClicked: root.model.privaatheidGevra()
    }
    Item { width: 1; height: 8 }
    InfoRy {
        objectName: "toer"
        titel: Kit.tr("Wys die toer weer", "Show the tour again")
        onderskrif: Kit.tr("Die vier skerms wat Brenvala verduidelik", "The four screens that explain Brenvala")
        onClicked: root.model.toerGevra()
    }
    Item { width: 1; height: 8 }
    InfoRy {
        objectName: "lisensies"
        titel: Kit.tr("Oopbron-lisensies", "Open-source licences")
        onderskrif: Kit.tr("Die biblioteke waarmee Brenvala gebou is", "The libraries Brenvala is built with")
        onClicked: root.model.lisensiesGevra()
    }
    Item { width: 1; height: 24 }
    Byskrif {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Kit.tr("Gemaak in Suid-Afrika 🇿🇦", "Made in South Africa 🇿🇦")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: 24 }
}
