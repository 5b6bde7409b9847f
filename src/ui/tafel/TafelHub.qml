import QtQuick
import Brenvala

// The home screen's body in table mode: where the user stands as host and as guest,
// the next step for each, and how a table split works. Its texts and its two
// questions live in the model; everything that leaves goes out through its signals.
Column {
    id: root

    // The hub's state and what leaves it; the home screen's model holds it.
    required property TafelHubModel hub

    width: parent ? parent.width : implicitWidth
    spacing: 0

    // The two questions are built on the toolkit's popups, whose module the start does
    // without: their file is read when one is first asked, and kept.
    Loader {
        id: vraeLaai
        readonly property bool nodig: root.hub.vraGooiWeg || root.hub.vraVerlaat
        onNodigChanged: if (nodig && status === Loader.Null) setSource(Qt.resolvedUrl("HubVrae.qml"), { hub: root.hub })
    }

    // A card's buttons that had the focus go once its table is discarded or left: the
    // focus goes on to the button in their place.
    Connections {
        target: root.hub
        function onGooiWeg() { Toegang.gee(gasheerBegin) }
        function onVerlaat() { Toegang.gee(gasBegin) }
    }

    Byskrif {
        width: root.width
        text: Kit.tr("Vir groot tafels: een persoon skandeer die rekening, en elkeen kies hul eie items op hul eie foon. Brenvala werk uit wie wat skuld.",
                     "For big tables: one person scans the bill, and everyone picks their own items on their own phone. Brenvala works out who owes what.")
        font.pixelSize: Kit.sp(14)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(20)
    }
    Item { width: 1; height: 18 }
    TafelKaart {
        objectName: "gasheerKaart"
        etiket: root.hub.gasheerEtiket
        uitgelig: root.hub.gasheerAanDieGang
        titel: root.hub.gasheerTitel
        teks: root.hub.gasheerTeks

        SplitKnoppie {
            objectName: "gasheerVoort"
            visible: root.hub.gasheerAanDieGang
            AanpasRy.gewig: 1.4
            teks: Kit.tr("Gaan voort \u2192", "Continue \u2192")
            vol: true
            onClicked: root.hub.gasheer()
        }
        GevaarKnoppie {
            objectName: "gasheerGooiWeg"
            visible: root.hub.gasheerAanDieGang
            AanpasRy.gewig: 1
            teks: Kit.tr("\u{1F5D1}  Gooi weg", "\u{1F5D1}  Discard")
            onClicked: root.hub.vraOmWegTeGooi()
        }
        SplitKnoppie {
            id: gasheerBegin
            objectName: "gasheerBegin"
            visible: !root.hub.gasheerAanDieGang
            AanpasRy.gewig: 1
            teks: Kit.tr("\u{1F4F8}  Skandeer rekening", "\u{1F4F8}  Scan bill")
            vol: true
            onClicked: root.hub.gasheer()
        }
    }
    Item { width: 1; height: 12 }
    TafelKaart {
        objectName: "gasKaart"
        etiket: root.hub.gasEtiket
        uitgelig: root.hub.byTafel
        titel: root.hub.gasTitel
        teks: root.hub.gasTeks

        SplitKnoppie {
            objectName: "gasVoort"
            visible: root.hub.byTafel
            AanpasRy.gewig: 1.4
            teks: Kit.tr("Gaan voort \u2192", "Continue \u2192")
            vol: true
            onClicked: root.hub.gas()
        }
        GevaarKnoppie {
            objectName: "gasVerlaat"
            visible: root.hub.byTafel
            AanpasRy.gewig: 1
            teks: Kit.tr("Verlaat", "Leave")
            onClicked: root.hub.vraOmTeVerlaat()
        }
        SplitKnoppie {
            id: gasBegin
            objectName: "gasBegin"
            visible: !root.hub.byTafel
            AanpasRy.gewig: 1
            teks: Kit.tr("Sluit aan by 'n tafel", "Join a table")
            vol: false
            onClicked: root.hub.gas()
        }
    }
    Item { width: 1; height: 26 }
    Teks {
        width: root.width
        text: Kit.tr("HOE WERK DIT?", "HOW DOES IT WORK?")
        color: Kleur.tamatie
        font.pixelSize: Kit.sp(12)
        font.weight: Font.Bold
        font.letterSpacing: Kit.sp(1.5)
    }
    Item { width: 1; height: 10 }
    // The repeated rows read the ids outside them.
    // qmllint disable unqualified
    Repeater {
        model: [
            Kit.tr("Een persoon skandeer die rekening.", "One person scans the bill."),
            Kit.tr("Die tafel kry dit met 'n QR-kode of WhatsApp.", "The table gets it via QR code or WhatsApp."),
            Kit.tr("Elkeen kies hul eie items en stuur dit terug.", "Everyone picks their own items and sends them back."),
            Kit.tr("Brenvala werk uit wie wat betaal, brenvala ingesluit.", "Brenvala works out who pays what, tip included.")
        ]
        delegate: Item {
            id: stap
            required property int index
            required property string modelData
            width: root.width
            height: Math.max(nommer.implicitHeight, stapTeks.implicitHeight) + 10

            SectionLabel {
                id: nommer
                anchors.verticalCenter: parent.verticalCenter
                nommer: String(stap.index + 1)
                teks: ""
            }
            Teks {
                id: stapTeks
                x: nommer.implicitWidth + 10
                width: stap.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: stap.modelData
                font.pixelSize: Kit.sp(14)
            }
        }
    }
}
