import QtQuick
import Brenvala

// A text button without fill or border, as dialogs and the undo strip use it.
Drukknop {
    id: root

    property string teks
    property color kleur: Kleur.ink
    property bool vet: false
    property real grootte: 14

    implicitWidth: etiket.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(40, etiket.implicitHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10

    Accessible.role: Accessible.Button
    Accessible.name: Kit.sonderEmoji(teks)

    background: Rectangle {
        radius: height / 2
        color: root.kleur
        opacity: root.pressed ? 0.12 : 0
    }
    contentItem: Teks {
        id: etiket
        text: root.teks
        color: root.kleur
        font.pixelSize: Kit.sp(root.grootte)
        font.weight: root.vet ? Font.Bold : Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Where the caller gives less room than the label asks for, it wraps.
        Accessible.ignored: true
    }
}
