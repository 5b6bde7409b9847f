pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// Every bill split at a table: this month's settled total, the CSV export and one card
// per bill, grouped by month. Only the cards on screen are made, however long the history.
Item {
    id: root

    required property GeskiedenisModel model

    SkermRaam {
        id: raam
        titel: Kit.tr("Geskiedenis", "History")
        onTerug: root.model.terug()

        Column {
            objectName: "leeg"
            visible: root.model.leeg
            width: parent.width
            topPadding: 60
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "🧾"
                textFormat: Text.PlainText
                font.pixelSize: Kit.grootPx(44)
            }
            Item { width: 1; height: 12 }
            Teks {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Kit.tr("Nog niks hier nie", "Nothing here yet")
                font.pixelSize: Kit.sp(18)
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 6 }
            Byskrif {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Kit.tr("Rekeninge wat jy aan tafel verdeel, kom hier: as gasheer sodra jy dit afhandel, en as gas sodra jy jou keuse stuur.",
                             "Bills you split at a table show up here: as host once you settle it, and as guest once you send your picks.")
                font.pixelSize: Kit.sp(14)
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(20)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Column {
            id: kop
            visible: !root.model.leeg
            width: parent.width
            bottomPadding: 10
            Kaart {
                objectName: "maand"
                // Read as one text, as the eye takes the card in: the month's total and count.
                Accessible.role: Accessible.StaticText
                Accessible.name: Kit.tr("Hierdie maand", "This month") + " " + root.model.maandBedrag + " "
                                 + root.model.maandTelling
                Byskrif {
                    text: Kit.tr("Hierdie maand", "This month")
                    wrapMode: Text.NoWrap
                    font.pixelSize: Kit.sp(12)
                }
                Bedrag {
                    objectName: "maandBedrag"
                    text: root.model.maandBedrag
                    font.weight: Font.Bold
                    font.pixelSize: Kit.grootPx(26)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Byskrif {
                    objectName: "maandTelling"
                    text: root.model.maandTelling
                    wrapMode: Text.NoWrap
                    font.pixelSize: Kit.sp(12)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Item { width: 1; height: 10 }
            Knoppie {
                objectName: "voerUit"
                teks: Kit.tr("📤 Voer uit as sigblad (CSV)", "📤 Export as spreadsheet (CSV)")
                styl: KnoppieStyl.Lyn
                hoogte: 46
                onClicked: root.model.voerUit()
            }
            Item { width: 1; height: 18 }
            Etiket {
                teks: Kit.tr("Alle rekeninge", "All bills")
            }
        }

        ListView {
            id: lys
            objectName: "kaarte"
            visible: !root.model.leeg
            width: parent.width
            // The cards scroll on their own below the summary, so only those on screen are made.
            height: visible ? raam.lyf.height - 36 - kop.height : 0
            clip: true
            spacing: 10
            boundsBehavior: Flickable.StopAtBounds
            model: root.model.kaarte
            reuseItems: true

            delegate: Column {
                id: ry
                required property string maandKop
                required property string sleutel
                required property bool gasheer
                required property string voorletter
                required property string titel
                required property string datum
                required property string bedrag
                required property string totaal
                required property bool afgehandel
                required property bool ekBetaal
                width: lys.width
                Byskrif {
                    objectName: "maandKop"
                    visible: ry.maandKop !== ""
                    width: parent.width
                    topPadding: 6
                    bottomPadding: 8
                    text: ry.maandKop
                    wrapMode: Text.NoWrap
                    font.pixelSize: Kit.sp(12)
                    font.weight: Font.DemiBold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                GeskiedenisKaart {
                    width: parent.width
                    sleutel: ry.sleutel
                    gasheer: ry.gasheer
                    voorletter: ry.voorletter
                    titel: ry.titel
                    datum: ry.datum
                    bedrag: ry.bedrag
                    totaal: ry.totaal
                    afgehandel: ry.afgehandel
                    ekBetaal: ry.ekBetaal
                    onClicked: root.model.oop(sleutel)
                }
            }
        }
    }
}
