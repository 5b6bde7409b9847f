import QtQuick
import Brenvala

// The scan screen's start panel: the invitation to photograph the bill with its three
// ways in, then how a table split works.
Column {
    id: root

    signal foto()
    signal galery()
    signal tik()
    // The button of the panel with the keyboard focus ("" for none), and a button by name.
    readonly property string fokusKnop: neemFoto.activeFocus ? "neemFoto" : kiesGalery.activeFocus ? "kiesGalery"
                                        : tikSelf.activeFocus ? "tikSelf" : ""
    function knop(naam: string): Item {
        return naam === "kiesGalery" ? kiesGalery : naam === "tikSelf" ? tikSelf : neemFoto
    }

    width: parent ? parent.width : implicitWidth
    spacing: 0

    Kaart {
        objectName: "beginKaart"
        opvulling: 20

        Text {
            width: parent.width
            text: "\u{1F4F7}"
            textFormat: Text.PlainText
            font.pixelSize: Kit.grootPx(40)
            Accessible.ignored: true
        }
        Item { width: 1; height: 8 }
        Teks {
            width: parent.width
            text: Kit.tr("Skandeer die rekening", "Scan the bill")
            font.pixelSize: Kit.grootPx(20)
            font.weight: Font.Bold
        }
        Item { width: 1; height: 6 }
        Byskrif {
            width: parent.width
            text: Kit.tr("Lê die rekening plat in goeie lig en neem 'n foto van bo af. Brenvala lees die items op jou rekenaar self. Niks gaan na die internet nie.",
                         "Lay the bill flat in good light and take a photo from above. Brenvala reads the items on your computer itself. Nothing goes to the internet.")
            font.pixelSize: Kit.sp(14)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(20)
        }
        Item { width: 1; height: 18 }
        Knoppie {
            id: neemFoto
            objectName: "neemFoto"
            teks: Kit.tr("Neem 'n foto", "Take a photo")
            styl: KnoppieStyl.Tamatie
            onClicked: root.foto()
        }
        Item { width: 1; height: 10 }
        Knoppie {
            id: kiesGalery
            objectName: "kiesGalery"
            teks: Kit.tr("Kies uit galery", "Choose from gallery")
            styl: KnoppieStyl.Lyn
            onClicked: root.galery()
        }
        Item { width: 1; height: 10 }
        Knoppie {
            id: tikSelf
            objectName: "tikSelf"
            teks: Kit.tr("Tik items self in", "Type items in yourself")
            styl: KnoppieStyl.Lyn
            onClicked: root.tik()
        }
    }
    Item { width: 1; height: 20 }
    Etiket {
        teks: Kit.tr("Hoe werk dit?", "How does it work?")
    }
    Item { width: 1; height: 10 }
    Stap {
        nommer: "1"
        teks: Kit.tr("Skandeer die rekening en kyk of die items reg is.", "Scan the bill and check the items.")
    }
    Stap {
        nommer: "2"
        teks: Kit.tr("Wys die QR-kode vir die tafel, of stuur dit op WhatsApp.", "Show the QR code to the table, or send it on WhatsApp.")
    }
    Stap {
        nommer: "3"
        teks: Kit.tr("Elkeen kies hul eie items op hul eie foon en stuur dit terug.",
                     "Everyone picks their own items on their own phone and sends them back.")
    }
    Stap {
        nommer: "4"
        teks: Kit.tr("Brenvala werk uit wat elkeen moet betaal, brenvala ingesluit.", "Brenvala works out what everyone pays, tip included.")
    }
}
