import QtQuick
import Brenvala

// The full-width share button under the receipt.
Drukknop {
    id: root

    property bool aan: true

    enabled: aan
    implicitHeight: Math.max(58, etiket.implicitHeight + 24)
    padding: 0
    text: Kit.tr("Deel met die tafel  →", "Share with the table  →")
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        readonly property color grond: root.aan ? Kleur.ink : Kleur.lyn
        radius: 18
        // Pressed: paper at 12 % laid over it.
        color: root.pressed ? Qt.tint(grond, Qt.rgba(Kleur.papier.r, Kleur.papier.g, Kleur.papier.b, 0.12)) : grond
    }
    contentItem: Teks {
        id: etiket
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.aan ? Kleur.papier : Kleur.grys
        font.pixelSize: Kit.sp(16)
        font.weight: Font.DemiBold
    }
}
