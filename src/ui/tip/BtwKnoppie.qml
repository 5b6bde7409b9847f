import QtQuick
import Brenvala
import QtQuick.Layouts

// The compact VAT row: one toggle that flips whether prices include VAT. With no VAT
// rate only a grey note shows, and nothing takes a tap.
Item {
    id: root

    property int bp: 1500
    property bool ingesluit: true
    signal ingesluitGekies(bool ingesluit)

    readonly property string titel: KompakTeks.btwTitel(bp, ingesluit, Taalstaat.huidige)
    implicitHeight: bp <= 0 ? nota.implicitHeight : ry.implicitHeight

    Byskrif {
        id: nota
        objectName: "kompakBtwNota"
        visible: root.bp <= 0
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        text: root.titel
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }

    Drukknop {
        id: ry
        objectName: "kompakBtw"
        visible: root.bp > 0
        width: root.width
        implicitHeight: Math.max(52, inhoud.implicitHeight)
        leftPadding: 12
        rightPadding: 6
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: root.ingesluit
        Accessible.name: root.titel
        onClicked: root.ingesluitGekies(!root.ingesluit)

        background: Rectangle {
            id: vlak
            radius: 14
            color: Kleur.strokie
            border.width: 1
            border.color: Kleur.lyn
            Rectangle {
                anchors.fill: parent
                radius: vlak.radius
                color: Kleur.ink
                opacity: ry.pressed ? 0.08 : 0
            }
        }
        contentItem: RowLayout {
            id: inhoud
            spacing: 6
            Teks {
                objectName: "kompakBtwTitel"
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                text: root.titel
                font.weight: Font.Medium
                font.pixelSize: Kit.sp(14)
                wrapMode: Text.WordWrap
            }
            Skakelaar {
                aan: root.ingesluit
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }
}
