import QtQuick
import Brenvala

// The private-mode home screen: header, mode switch, the bill, tip and people
// sections, the receipt and the share button. Its state lives in `model`; everything
// that leaves the screen goes out through the signals.
Rectangle {
    id: root

    // Starting values, read once.
    property string rekening: ""
    property int mense: 1
    property int rond: -1 // -1: the stored rounding

    property var btw: ({ bp: 1500, ingesluit: true })
    property int modus: 0 // 0 private, 1 table
    property int uitleg: 0 // 0 the standard layout
    property var tafel: null
    // Filled in by the table hub and layouts when they exist.
    property Component modusSkakelaar: null
    property Component tafelHub: null
    property Component uitlegKnoppie: null
    property Component privaatUitleg: null

    readonly property alias model: model

    signal instellings()
    signal geskiedenis()
    signal gasheer()
    signal sluitAan()
    signal btwIngesluit(bool ingesluit)
    signal modusGekies(int modus)
    signal gooiWeg()
    signal verlaat()
    signal uitlegGekies(int uitleg)

    readonly property bool privaat: modus === 0
    readonly property bool eieUitleg: privaat && uitleg !== 0 && privaatUitleg !== null

    color: Kleur.papier

    TipModel {
        id: model
        beginRekening: root.rekening
        beginMense: root.mense
        beginRond: root.rond
        btwBp: root.btw.bp
        btwIngesluit: root.btw.ingesluit
        onMaakFokusSkoon: {
            Qt.inputMethod.hide()
            fokusVanger.forceActiveFocus()
        }
        onModusGekies: (m) => root.modusGekies(m)
    }

    Item {
        id: fokusVanger
        focus: true
    }

    Loader {
        anchors.fill: parent
        active: root.eieUitleg
        sourceComponent: root.privaatUitleg
    }

    Flickable {
        id: blad
        objectName: "blad"
        visible: !root.eieUitleg
        anchors.fill: parent
        anchors.bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
        contentWidth: width
        contentHeight: kolom.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: kolom
            x: 22
            width: blad.width - 44
            spacing: 0

            Item { width: 1; height: 18 }
            Header {
                objectName: "kop"
                width: parent.width
                metBeginOor: root.modus !== 1
                uitlegKnoppie: root.privaat ? root.uitlegKnoppie : null
                onInstellings: root.instellings()
                onGeskiedenis: root.geskiedenis()
                onBeginOor: model.beginOor()
            }
            Item { width: 1; height: 26 }
            Loader {
                width: parent.width
                active: root.modusSkakelaar !== null
                visible: active
                sourceComponent: root.modusSkakelaar
            }
            Item { width: 1; height: 26; visible: root.modusSkakelaar !== null }

            Loader {
                width: parent.width
                active: !root.privaat && root.tafelHub !== null
                visible: active
                sourceComponent: root.tafelHub
            }

            Column {
                objectName: "privaat"
                visible: root.privaat
                width: parent.width
                spacing: 0

                SectionLabel {
                    width: parent.width
                    nommer: "1"
                    teks: Kit.tr("Wat staan op die rekening?", "What's on the bill?")
                }
                Item { width: 1; height: 10 }
                BillField {
                    objectName: "rekening"
                    width: parent.width
                    waarde: model.rekening
                    onChange: (teks) => model.rekening = teks
                    onKlaar: model.klaar()
                }
                Item { width: 1; height: 10 }
                BtwSkakelaar {
                    objectName: "btw"
                    width: parent.width
                    bp: root.btw.bp
                    ingesluit: root.btw.ingesluit
                    onIngesluitGekies: (ingesluit) => root.btwIngesluit(ingesluit)
                }
                Item { width: 1; height: 28 }
                SectionLabel {
                    width: parent.width
                    nommer: "2"
                    teks: Kit.tr("Hoeveel brenvala?", "How much tip?")
                }
                Item { width: 1; height: 12 }
                TipKeuse {
                    objectName: "tipKeuse"
                    width: parent.width
                    tip: model.tip
                    onVooraf: (bp) => model.kiesVooraf(bp)
                    onSkuif: (posisie) => model.skuif(posisie)
                }
                Item { width: 1; height: 28 }
                SectionLabel {
                    width: parent.width
                    nommer: "3"
                    teks: Kit.tr("Hoeveel mense deel?", "How many people are sharing?")
                }
                Item { width: 1; height: 12 }
                PeopleStepper {
                    objectName: "mense"
                    width: parent.width
                    mense: model.mense
                    onGevra: (n) => model.stelMense(n)
                }
                Item { width: 1; height: 22 }
                Text {
                    width: parent.width
                    text: Kit.tr("Rond elkeen se deel op na die naaste", "Round each share up to the nearest")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Kleur.ink
                    font.pixelSize: Kit.sp(15)
                }
                Item { width: 1; height: 10 }
                RoundSelector {
                    objectName: "rond"
                    width: parent.width
                    rond: model.rond
                    onGekies: (r) => model.kiesRond(r)
                }
                Item { width: 1; height: 30 }
                Receipt {
                    objectName: "strokie"
                    width: parent.width
                    uitslag: model.uitslag
                    tip: model.tip
                }
                Item { width: 1; height: 18 }
                ShareButton {
                    objectName: "deel"
                    width: parent.width
                    aan: model.kanDeel
                    onClicked: model.deel()
                }
            }
            Item { width: 1; height: 32 }
        }
    }
}
