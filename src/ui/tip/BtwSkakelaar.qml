import QtQuick
import Brenvala
import QtQuick.Layouts

// Whether the typed bill includes VAT: one card that flips the flag on a tap. With no
// VAT rate only a grey hint shows.
Item {
    id: root

    property int bp: 1500
    property bool ingesluit: true
    signal ingesluitGekies(bool ingesluit)

    implicitHeight: bp <= 0 ? wenk.implicitHeight : kaart.implicitHeight

    Byskrif {
        id: wenk
        objectName: "btwWenk"
        visible: root.bp <= 0
        width: root.width
        text: Kit.tr("Geen BTW nie · verander in Instellings", "No VAT · change in Settings")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }

    Drukknop {
        id: kaart
        objectName: "btwKaart"
        visible: root.bp > 0
        width: root.width
        implicitHeight: ry.implicitHeight + topPadding + bottomPadding
        leftPadding: 14
        topPadding: 6
        rightPadding: 8
        bottomPadding: 6
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: root.ingesluit
        Accessible.name: titel.text + ". " + onderskrif.text
        onClicked: root.ingesluitGekies(!root.ingesluit)

        background: Rectangle {
            // Pressed: ink at 8 % laid over the card and its border.
            readonly property color oor: Qt.rgba(Kleur.ink.r, Kleur.ink.g, Kleur.ink.b, 0.08)
            radius: 14
            color: kaart.pressed ? Qt.tint(Kleur.strokie, oor) : Kleur.strokie
            border.width: 1
            border.color: kaart.pressed ? Qt.tint(Kleur.lyn, oor) : Kleur.lyn
        }
        contentItem: RowLayout {
            id: ry
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Teks {
                    id: titel
                    objectName: "btwTitel"
                    Layout.fillWidth: true
                    readonly property string koers: TipTeks.persent(root.bp)
                    text: root.ingesluit ? Kit.tr("BTW (" + koers + ") is ingesluit", "VAT (" + koers + ") is included")
                                         : Kit.tr("Voeg " + koers + " BTW by", "Add " + koers + " VAT")
                    font.weight: Font.Medium
                    font.pixelSize: Kit.sp(14)
                }
                Byskrif {
                    id: onderskrif
                    objectName: "btwOnderskrif"
                    Layout.fillWidth: true
                    text: root.ingesluit ? Kit.tr("Die bedrag hierbo bevat reeds die BTW", "The amount above already includes VAT")
                                         : Kit.tr("Die bedrag hierbo is sonder BTW", "The amount above excludes VAT")
                    font.pixelSize: Kit.sp(12)
                }
            }
            Skakelaar {
                aan: root.ingesluit
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }
}
