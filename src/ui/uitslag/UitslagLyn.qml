import QtQuick
import Brenvala

// A label-and-amount row of the result in the monospace face: the totals card's larger
// row (`klein` false, may be bold) or a person card's smaller one (may be grey). A
// screen reader reads the row as one text, the label with its amount, as the eye does.
Item {
    id: root

    property string etiket
    property string bedrag
    property bool vet: false
    property bool grys: false
    property bool klein: false
    readonly property real rand: klein ? 2 : 3

    width: parent ? parent.width : 0
    implicitHeight: ry.height + 2 * rand
    Accessible.role: Accessible.StaticText
    Accessible.name: etiket.length > 0 && bedrag.length > 0 ? etiket + " " + bedrag : etiket + bedrag
    Accessible.ignored: !visible

    NaamEnBedrag {
        id: ry
        y: root.rand
        width: root.width
        naam: Bedrag {
            text: root.etiket
            color: root.grys ? Kleur.grys : Kleur.ink
            font.pixelSize: Kit.sp(root.klein ? 13 : 15)
            font.weight: root.vet ? Font.Bold : Font.Normal
            wrapMode: Text.Wrap
        }
        bedrag: Bedrag {
            text: root.bedrag
            color: root.grys ? Kleur.grys : Kleur.ink
            font.pixelSize: Kit.sp(root.klein ? 13 : 15)
            font.weight: root.vet ? Font.Bold : Font.Normal
        }
    }
}
