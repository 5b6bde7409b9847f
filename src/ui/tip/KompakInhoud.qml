pragma ComponentBehavior: Bound
import QtQuick
import Brenvala
import QtQuick.Layouts

// The compact home body: bill, VAT and people, the tip presets with the half-percent
// row, rounding, the result card and the share button. It shows the tip screen's state
// and sends every change to it. With `sonderRol` (the page does not scroll) the result
// card takes the height left; on a short window the half-percent row is left out.
ColumnLayout {
    id: root

    property bool sonderRol: false
    required property TipModel model
    readonly property bool kortSkerm: sonderRol && TemaStaat.skermHoogte < 720

    spacing: 0

    BillField {
        objectName: "rekening"
        Layout.fillWidth: true
        kompak: true
        waarde: root.model.rekening
        onChange: (teks) => root.model.rekening = teks
        onKlaar: root.model.klaar()
    }
    // VAT and people side by side; with little room the stepper goes under the VAT row.
    GridLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        columns: Kit.minPlek ? 1 : 2
        rowSpacing: 8
        columnSpacing: 8
        BtwKnoppie {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            bp: root.model.btwBp
            ingesluit: root.model.btwIngesluit
            onIngesluitGekies: (ingesluit) => root.model.btwIngesluitGekies(ingesluit)
        }
        KleinStepper {
            objectName: "kleinMense"
            Layout.alignment: Qt.AlignVCenter
            mense: root.model.mense
            min: root.model.menseMin
            maks: root.model.menseMaks
            onGevra: (n) => root.model.stelMense(n)
        }
    }
    Flow {
        id: vooraf
        objectName: "kompakVooraf"
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 6
        // Five pills a row, three with little room.
        readonly property int kolomme: Kit.minPlek ? 3 : 5
        Repeater {
            id: voorafPille
            model: TipTeks.vooraf
            PercentPill {
                required property int bp
                required teks
                required property int index
                objectName: "kompakVooraf" + bp
                // The pills of a row share its width; a shorter last row too.
                readonly property int opRy: Math.min(vooraf.kolomme, voorafPille.count - Math.floor(index / vooraf.kolomme) * vooraf.kolomme)
                width: (vooraf.width - (opRy - 1) * vooraf.spacing) / opRy
                gekies: bp === root.model.tip
                onClicked: root.model.kiesVooraf(bp)
            }
        }
    }
    RowLayout {
        objectName: "fynRy"
        visible: !root.kortSkerm
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8
        KleinKnoppie {
            objectName: "tipMinder"
            teks: "−"
            etiket: Kit.tr("Half persent minder brenvala", "Half a percent less tip")
            aan: root.model.kanMinderTip
            onClicked: root.model.minderTip()
        }
        Column {
            Layout.fillWidth: true
            Byskrif {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Kit.tr("Brenvala", "Tip")
                font.pixelSize: Kit.sp(11)
                Accessible.ignored: true
            }
            Bedrag {
                objectName: "tipPersent"
                anchors.horizontalCenter: parent.horizontalCenter
                text: TipTeks.persent(root.model.tip)
                font.weight: Font.Bold
                font.pixelSize: Kit.sp(18)
                Accessible.role: Accessible.StaticText
                Accessible.name: Kit.tr("Brenvala", "Tip") + " " + text
            }
        }
        KleinKnoppie {
            objectName: "tipMeer"
            teks: "+"
            etiket: Kit.tr("Half persent meer brenvala", "Half a percent more tip")
            aan: root.model.kanMeerTip
            onClicked: root.model.meerTip()
        }
    }
    RoundSelector {
        objectName: "rond"
        Layout.fillWidth: true
        Layout.topMargin: 8
        rond: root.model.rond
        onGekies: (r) => root.model.kiesRond(r)
    }
    Rectangle {
        objectName: "kompakKaart"
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.fillHeight: root.sonderRol
        Layout.preferredHeight: uitslag.implicitHeight
        Layout.minimumHeight: root.sonderRol ? Math.min(uitslag.implicitHeight, 96) : uitslag.implicitHeight
        radius: 22
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn
        clip: true

        KompakUitslag {
            id: uitslag
            objectName: "kompakUitslag"
            anchors.fill: parent
            uitslag: root.model.uitslag
            sonderRol: root.sonderRol
            kortSkerm: root.kortSkerm
        }
    }
    ShareButton {
        objectName: "deel"
        Layout.fillWidth: true
        Layout.topMargin: 10
        aan: root.model.kanDeel
        onClicked: root.model.deel()
    }
}
