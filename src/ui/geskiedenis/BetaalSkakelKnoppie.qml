import QtQuick
import Brenvala

// Opens the host's payment link in the browser, labelled with the link's host only, and
// says under it that the payment happens at the payment service.
Column {
    id: root

    property string etiket
    signal oop()

    spacing: 4

    Knoppie {
        objectName: "betaalSkakel"
        teks: root.etiket
        styl: KnoppieStyl.Tamatie
        hoogte: 48
        onClicked: root.oop()
    }
    Byskrif {
        width: parent.width
        text: Kit.tr("Kaart, Apple Pay, Google Pay of Samsung Pay, soos die betaaldiens dit aanbied. Brenvala sien nooit jou betaling nie.",
                     "Card, Apple Pay, Google Pay or Samsung Pay, as the payment service offers. Brenvala never sees your payment.")
        font.pixelSize: Kit.sp(12)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(16)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
