import QtQuick
import Brenvala
import QtQuick.Layouts

// A receipt row: label and amount side by side, or stacked when room is short. A
// screen reader reads it as one text, "label amount". The amount shrinks rather than
// spill or be cut.
Item {
    id: root

    property string etiket
    property string bedrag
    property bool vet: false
    readonly property bool stapel: Kit.minPlek
    readonly property real grootte: Kit.sp(vet ? 17 : 15)

    implicitHeight: stapel ? kolom.implicitHeight + 8 : ry.implicitHeight + 10
    Accessible.role: Accessible.StaticText
    Accessible.name: etiket + " " + bedrag
    Accessible.ignored: !visible

    RowLayout {
        id: ry
        visible: !root.stapel
        x: 0
        y: 5
        width: root.width
        spacing: 8
        Bedrag {
            objectName: "etiket"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.etiket
            wrapMode: Text.Wrap
            font.weight: root.vet ? Font.Bold : Font.Normal
            font.pixelSize: root.grootte
        }
        PasTeks {
            objectName: "bedrag"
            Layout.alignment: Qt.AlignVCenter
            // The amount takes what it needs up to two thirds of the row.
            Layout.preferredWidth: Math.min(volWydte, root.width * 2 / 3)
            horizontalAlignment: Text.AlignRight
            text: root.bedrag
            color: Kleur.ink
            font.family: Kit.mono
            font.weight: root.vet ? Font.Bold : Font.Normal
            volGrootte: root.grootte
            vloer: Kit.sp(10)
            Accessible.ignored: true
        }
    }
    Column {
        id: kolom
        visible: root.stapel
        y: 4
        width: root.width
        Bedrag {
            width: Math.min(implicitWidth, parent.width)
            text: root.etiket
            wrapMode: Text.Wrap
            font.weight: root.vet ? Font.Bold : Font.Normal
            font.pixelSize: root.grootte
        }
        PasTeks {
            objectName: "bedragGestapel"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: root.bedrag
            color: Kleur.ink
            font.family: Kit.mono
            font.weight: root.vet ? Font.Bold : Font.Normal
            volGrootte: root.grootte
            vloer: Kit.sp(10)
            Accessible.ignored: true
        }
    }
}
