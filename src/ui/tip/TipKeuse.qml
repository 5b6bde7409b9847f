pragma ComponentBehavior: Bound
import QtQuick
import Brenvala
import QtQuick.Layouts

// The tip block: five preset pills, the half-percent slider with its readout, and a hint.
ColumnLayout {
    id: root

    property int tip
    // The slider's scale (the model's): basis points a position, and the last position.
    required property int tipStap
    required property int skuifMaks
    signal vooraf(int bp)
    signal skuif(real posisie)

    spacing: 0

    Flow {
        id: vooraf
        objectName: "voorafRy"
        // At most five pills a row, three with little room; all equally wide.
        readonly property int kolomme: Kit.minPlek ? 3 : 5
        readonly property real pilWydte: (width - (kolomme - 1) * spacing) / kolomme
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: TipTeks.vooraf
            PercentPill {
                required property int bp
                required teks
                objectName: "vooraf" + bp
                width: vooraf.pilWydte
                gekies: bp === root.tip
                onClicked: root.vooraf(bp)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 10
        spacing: 12

        Skuifbalk {
            id: skuif
            objectName: "tipSkuif"
            Layout.fillWidth: true
            implicitHeight: 44
            from: 0
            to: root.skuifMaks
            stepSize: 1
            value: root.tip / root.tipStap
            Accessible.name: Kit.tr("Brenvala", "Tip")
            // Read as the tip in percent: a position is one step.
            spraakFaktor: root.tipStap / 100
            spraakWaarde: TipTeks.persent(root.tip)
            onMoved: (waarde) => root.skuif(waarde)

            background: Rectangle {
                x: skuif.leftPadding
                y: skuif.topPadding + skuif.availableHeight / 2 - height / 2
                width: skuif.availableWidth
                height: 4
                radius: 2
                color: Kleur.lyn
                Rectangle {
                    width: skuif.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                    color: Kleur.tamatie
                }
            }
            handle: Rectangle {
                x: skuif.leftPadding + skuif.visualPosition * (skuif.availableWidth - width)
                y: skuif.topPadding + skuif.availableHeight / 2 - height / 2
                width: 20
                height: 20
                radius: 10
                color: Kleur.ink
            }
        }
        Bedrag {
            objectName: "tipLees"
            Layout.preferredWidth: 72
            horizontalAlignment: Text.AlignRight
            text: TipTeks.persent(root.tip)
            font.weight: Font.Bold
            font.pixelSize: Kit.sp(18)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }

    Byskrif {
        objectName: "tipWenk"
        Layout.fillWidth: true
        text: Kit.tr("In Suid-Afrika is 10–15% die gebruik. Diens is selde ingesluit.",
                           "In South Africa 10–15% is customary. Service is rarely included.")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
