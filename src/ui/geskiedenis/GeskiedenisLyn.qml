import QtQuick
import Brenvala

// One label-and-amount row of the own-share card: plain, grey or bold.
Item {
    id: root

    required property string etiket
    required property string bedrag
    required property bool vet
    required property bool grys

    readonly property color kleur: grys ? Kleur.grys : Kleur.ink
    readonly property real grootte: Kit.sp(vet ? 16 : 13)

    implicitHeight: ry.height + 4

    NaamEnBedrag {
        id: ry
        y: 2
        width: root.width
        naam: Bedrag {
            width: Math.min(implicitWidth, ry.width)
            text: root.etiket
            color: root.kleur
            font.pixelSize: root.grootte
            font.weight: root.vet ? Font.Bold : Font.Normal
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        bedrag: Bedrag {
            text: root.bedrag
            color: root.kleur
            font.pixelSize: root.grootte
            font.weight: root.vet ? Font.Bold : Font.Normal
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
