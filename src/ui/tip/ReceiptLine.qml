import QtQuick
import Brenvala
import QtQuick.Layouts

// A receipt row: label and amount side by side, or stacked when room is short.
Item {
    id: root

    property string etiket
    property string bedrag
    property bool vet: false
    readonly property bool stapel: Kit.minPlek
    readonly property real grootte: Kit.sp(vet ? 17 : 15)

    implicitHeight: stapel ? kolom.implicitHeight + 8 : ry.implicitHeight + 10

    RowLayout {
        id: ry
        visible: !root.stapel
        x: 0
        y: 5
        width: root.width
        spacing: 0
        Text {
            objectName: "etiket"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.etiket
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Kleur.ink
            font.family: Kit.mono
            font.weight: root.vet ? Font.Bold : Font.Normal
            font.pixelSize: root.grootte
        }
        Text {
            objectName: "bedrag"
            Layout.alignment: Qt.AlignVCenter
            text: root.bedrag
            textFormat: Text.PlainText
            color: Kleur.ink
            font.family: Kit.mono
            font.weight: root.vet ? Font.Bold : Font.Normal
            font.pixelSize: root.grootte
        }
    }
    Column {
        id: kolom
        visible: root.stapel
        y: 4
        width: root.width
        Text {
            width: Math.min(implicitWidth, parent.width)
            text: root.etiket
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Kleur.ink
            font.family: Kit.mono
            font.weight: root.vet ? Font.Bold : Font.Normal
            font.pixelSize: root.grootte
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignRight
            clip: true
            text: root.bedrag
            textFormat: Text.PlainText
            color: Kleur.ink
            font.family: Kit.mono
            font.weight: root.vet ? Font.Bold : Font.Normal
            font.pixelSize: root.grootte
        }
    }
}
