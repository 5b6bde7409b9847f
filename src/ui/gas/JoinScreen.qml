import QtQuick
import Brenvala

// The join screen: the joined table in a card (go on picking, or leave it after a
// confirmation) and the two ways to join a table, scanning and pasting.
SkermRaam {
    id: root

    required property SluitAanModel model

    titel: Kit.tr("Sluit aan", "Join")
    onTerug: root.model.terug()

    Kaart {
        objectName: "tafelKaart"
        visible: root.model.aangesluit
        Teks {
            objectName: "kaartTitel"
            width: parent.width
            text: root.model.kaartTitel
            font.pixelSize: Kit.sp(16)
            font.weight: Font.Bold
        }
        Byskrif {
            objectName: "kaartReel"
            width: parent.width
            text: root.model.kaartReel
        }
        Item { width: 1; height: 12 }
        Knoppie {
            objectName: "voortgaan"
            width: parent.width
            teks: Kit.tr("Gaan voort met kies →", "Continue picking →")
            styl: KnoppieStyl.Tamatie
            hoogte: 50
            onClicked: root.model.voortgaan()
        }
        Item { width: 1; height: 8 }
        Skakel {
            objectName: "verlaat"
            contentItem: Teks {
                id: verlaatTeks
                text: Kit.tr("Verlaat hierdie tafel", "Leave this table")
                wrapMode: Text.NoWrap
                color: Kleur.tamatie
                font.pixelSize: Kit.sp(13)
                font.weight: Font.DemiBold
            }
            onClicked: root.model.verlaat()
        }
    }
    Column {
        visible: root.model.aangesluit
        width: parent.width
        Item { width: 1; height: 24 }
        Etiket { teks: Kit.tr("Of sluit by 'n ander tafel aan", "Or join another table") }
        Item { width: 1; height: 10 }
    }
    Column {
        objectName: "nieAangesluit"
        visible: !root.model.aangesluit
        width: parent.width
        Teks {
            width: parent.width
            text: Kit.tr("Iemand anders het die rekening geskandeer?", "Someone else scanned the bill?")
            font.weight: Font.Bold
            font.pixelSize: Kit.grootPx(20)
        }
        Item { width: 1; height: 6 }
        Byskrif {
            width: parent.width
            text: Kit.tr("Skandeer die QR-kode op hul foon, of kopieer die WhatsApp-boodskap wat hulle gestuur het en plak dit hier. Dit werk ook vir die afhandeling ná die ete.",
                         "Scan the QR code on their phone, or copy the WhatsApp message they sent and paste it here. This also works for the settlement after the meal.")
            font.pixelSize: Kit.sp(14)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(20)
        }
        Item { width: 1; height: 20 }
    }
    Knoppie {
        id: skandeer
        objectName: "skandeer"
        width: parent.width
        teks: Kit.tr("Skandeer QR-kode", "Scan QR code")
        styl: KnoppieStyl.Ink
        onClicked: root.model.skandeer()
    }
    Item { width: 1; height: 10 }
    Knoppie {
        objectName: "plak"
        width: parent.width
        teks: Kit.tr("Plak boodskap", "Paste message")
        styl: KnoppieStyl.Lyn
        onClicked: root.model.plak()
    }

    BevestigDialoog {
        objectName: "verlaatDialoog"
        visible: root.model.bevestigOop
        titel: Kit.tr("Verlaat die tafel?", "Leave the table?")
        teks: Kit.tr("Jou keuses vir hierdie rekening word op hierdie rekenaar uitgevee. Jy kan weer aansluit met die QR-kode of boodskap.",
                     "Your picks for this bill are deleted from this computer. You can join again with the QR code or message.")
        bevestig: Kit.tr("Verlaat", "Leave")
        // The card goes: the focus goes on to the first button after it.
        onBevestigd: {
            root.model.bevestigVerlaat()
            Toegang.gee(skandeer)
        }
        onKanselleer: root.model.kanselleer()
    }
}
