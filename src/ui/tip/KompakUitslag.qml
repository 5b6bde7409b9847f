pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The compact results: what each pays in large type with its tip share at the top, and
// a short receipt at the bottom. With `sonderRol` it fills the card it is given and
// scrolls inside it when the content is taller; `kortSkerm` saves height.
Item {
    id: root

    property tipUitslag uitslag
    property bool sonderRol: false
    property bool kortSkerm: false
    readonly property kompakUitslagTeks teks: KompakTeks.uitslag(uitslag, kortSkerm, Taalstaat.huidige)
    readonly property real inhoudHoogte: kop.implicitHeight + gaping.height + strokie.implicitHeight + 28

    implicitHeight: inhoudHoogte

    Flickable {
        id: blad
        objectName: "kompakUitslagBlad"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(root.inhoudHoogte, root.sonderRol ? height : 0)
        interactive: root.sonderRol && contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            x: 18
            y: 14
            width: blad.width - 36
            height: blad.contentHeight - 28

            Column {
                id: kop
                width: parent.width
                Bedrag {
                    objectName: "kompakUitslagKop"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width)
                    text: root.teks.kop
                    color: root.teks.kopAksent ? Kleur.tamatie : Kleur.grys
                    font.weight: Font.Bold
                    font.letterSpacing: Kit.sp(1.5)
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                PasTeks {
                    objectName: "kompakBedrag"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.teks.bedrag
                    color: Kleur.ink
                    font.family: Kit.mono
                    font.weight: Font.Bold
                    volGrootte: Kit.grootPx(40)
                    vloer: Kit.sp(18)
                }
                Bedrag {
                    objectName: "kompakTipDeel"
                    visible: root.teks.tipDeel !== ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width)
                    text: root.teks.tipDeel
                    color: Kleur.grys
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
            }
            Item {
                id: gaping
                width: 1
                height: root.kortSkerm ? 4 : 10
            }
            Column {
                id: strokie
                objectName: "kompakStrokie"
                width: parent.width
                anchors.bottom: parent.bottom

                Repeater {
                    model: root.teks.etikette.length
                    ReceiptLine {
                        required property int index
                        width: strokie.width
                        etiket: root.teks.etikette[index]
                        bedrag: root.teks.bedrae[index]
                    }
                }
                DashedDivider {
                    width: strokie.width
                }
                ReceiptLine {
                    objectName: "kompakTotaal"
                    width: strokie.width
                    etiket: root.teks.totaalEtiket
                    bedrag: root.teks.totaalBedrag
                    vet: true
                }
            }
        }
    }
}
