pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The QR scan screen: the camera in a dark box, paste instead, or open a picture of a
// QR code. What is read goes to `model`; the shell decides what it means.
SkermRaam {
    id: root

    required property QrScanModel model

    titel: root.model.titel
    onTerug: root.model.terug()

    Byskrif {
        objectName: "teks"
        width: parent.width
        text: root.model.teks
        font.pixelSize: Kit.sp(14)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(20)
    }
    Item { width: 1; height: 16 }
    QrSkandeerder {
        objectName: "skandeerder"
        width: parent.width
        height: width / 0.85
        radius: 16
        onGelees: kode => root.model.kode(kode)
    }
    Item { width: 1; height: 16 }
    Knoppie {
        objectName: "plak"
        width: parent.width
        teks: Kit.tr("Plak eerder 'n boodskap", "Paste a message instead")
        styl: KnoppieStyl.Lyn
        onClicked: root.model.plak()
    }
    Item { width: 1; height: 8 }
    Byskrif {
        objectName: "plakWenk"
        width: parent.width
        // On a computer the message is selected and copied with the keyboard.
        text: Kit.tr("Kopieer die hele WhatsApp-boodskap eers (kies dit en druk Ctrl+C).",
                     "First copy the whole WhatsApp message (select it and press Ctrl+C).")
        font.pixelSize: Kit.sp(12)
        horizontalAlignment: Text.AlignHCenter
    }
    Item { width: 1; height: 16 }
    Knoppie {
        objectName: "prent"
        width: parent.width
        teks: Kit.tr("Maak 'n prent van die QR-kode oop", "Open a picture of the QR code")
        styl: KnoppieStyl.Lyn
        onClicked: root.model.kiesPrent()
    }
    FokusTerug {
        oop: root.model.kiesPrentOop
    }
}
