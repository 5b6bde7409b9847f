import QtQuick
import Brenvala

// One choice pill of the result options: ink when chosen, paper when not.
Keuse {
    id: root

    property string teks

    contentItem: Rectangle {
        implicitWidth: etiket.implicitWidth + 8
        implicitHeight: Math.max(42, etiket.implicitHeight + 12)
        radius: 12
        clip: true
        color: root.gekies ? Kleur.ink : Kleur.strokie
        border.width: 1
        border.color: root.gekies ? Kleur.ink : Kleur.lyn
        Teks {
            id: etiket
            x: 4
            width: parent.width - 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.teks
            horizontalAlignment: Text.AlignHCenter
            color: root.gekies ? Kleur.papier : Kleur.ink
            font.pixelSize: Kit.sp(14)
            font.weight: Font.DemiBold
        }
    }
}
