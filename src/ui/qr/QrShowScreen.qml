pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// One message code as a QR code for another phone's camera, with the message to share
// instead; a code too long for a QR code is offered for sharing only. The display stays
// awake while the screen is shown.
Item {
    id: root

    required property QrWysModel model

    component Gat: Item {
        property real h
        width: 1
        height: h
    }

    HouSkermHelder {
        objectName: "houSkerm"
    }

    SkermRaam {
        titel: root.model.titel
        onTerug: root.model.terug()

        Teks {
            objectName: "kop"
            width: parent.width
            text: root.model.kop
            font.pixelSize: Kit.sp(18)
            font.weight: Font.Bold
        }
        Gat { h: 4 }
        Byskrif {
            objectName: "teks"
            width: parent.width
            text: root.model.teks
            font.pixelSize: Kit.sp(14)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(20)
        }
        Gat { h: 18 }

        // The download link for people without the app.
        Column {
            objectName: "aflaaiBlok"
            width: parent.width
            visible: root.model.aflaaiModus
            Teks {
                width: parent.width
                text: Kit.tr("📲 Nog nie Brenvala nie?", "📲 Don't have Brenvala yet?")
                font.pixelSize: Kit.sp(16)
                font.weight: Font.Bold
            }
            Byskrif {
                width: parent.width
                text: Kit.tr("Skandeer met die foon se kamera om Brenvala af te laai. Kom dan terug na die tafel-QR.",
                             "Scan with the phone's camera to download Brenvala. Then come back to the table QR.")
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(18)
            }
            Gat { h: 10 }
            QrPrent {
                objectName: "aflaaiQr"
                teks: root.model.aflaaiModus ? root.model.aflaai : ""
            }
            Gat { h: 14 }
            Knoppie {
                objectName: "terugNaTafelQr"
                teks: Kit.tr("← Terug na die tafel-QR", "← Back to the table QR")
                onClicked: root.model.terugNaTafelQr()
            }
        }

        // The code itself.
        Column {
            objectName: "kodeBlok"
            width: parent.width
            visible: !root.model.aflaaiModus && root.model.pas
            QrPrent {
                objectName: "qrPrent"
                teks: root.model.pas ? root.model.kode : ""
            }
            Gat { h: 18 }
            Knoppie {
                objectName: "deelEerder"
                teks: Kit.tr("Stuur eerder via WhatsApp / deel", "Rather send via WhatsApp / share")
                styl: KnoppieStyl.Lyn
                onClicked: root.model.deel()
            }
        }

        // Too long for a QR code.
        Column {
            objectName: "teLankBlok"
            width: parent.width
            visible: !root.model.aflaaiModus && !root.model.pas
            Byskrif {
                objectName: "teLank"
                width: parent.width
                text: Kit.tr("Hierdie rekening is te lank vir 'n QR-kode. Stuur dit eerder via WhatsApp.",
                             "This bill is too long for a QR code. Send it via WhatsApp instead.")
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(18)
            }
            Gat { h: 10 }
            Knoppie {
                objectName: "deel"
                teks: Kit.tr("Stuur via WhatsApp / deel", "Send via WhatsApp / share")
                onClicked: root.model.deel()
            }
        }

        Gat { h: 10; visible: root.model.toonAflaaiKnoppie }
        Knoppie {
            objectName: "wysAflaai"
            visible: root.model.toonAflaaiKnoppie
            teks: Kit.tr("📲 Wys aflaai-QR (vir wie nog nie Brenvala het nie)", "📲 Show download QR (for people without Brenvala)")
            styl: KnoppieStyl.Lyn
            onClicked: root.model.wysAflaaiQr()
        }
        Gat { h: 10; visible: root.model.toonKnoppie }
        Knoppie {
            objectName: "knoppie"
            visible: root.model.toonKnoppie
            teks: root.model.knoppie
            onClicked: root.model.knoppieGetik()
        }
    }
}
