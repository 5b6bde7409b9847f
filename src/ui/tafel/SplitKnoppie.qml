import QtQuick
import Brenvala

// A hub card's action button, filled (`vol`) or plain; never disabled. A screen reader
// reads its text as it stands.
Drukknop {
    id: root

    property string teks
    property bool vol
    // The danger look of GevaarKnoppie.
    property bool gevaar: false

    readonly property color etiketKleur: gevaar ? Kleur.tamatie : vol ? Kleur.papier : Kleur.ink

    padding: 8
    implicitWidth: etiket.implicitWidth + 16
    implicitHeight: Math.max(52, etiket.implicitHeight + 16)
    Accessible.name: teks

    background: Rectangle {
        radius: 14
        color: root.vol && !root.gevaar ? Kleur.ink : Kleur.strokie
        border.width: 1
        border.color: root.gevaar ? Kleur.tamatieSag : root.vol ? Kleur.ink : Kleur.lyn

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: root.etiketKleur
            opacity: root.pressed ? 0.12 : 0
        }
    }
    contentItem: Item {
        Teks {
            id: etiket
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            text: root.teks
            color: root.etiketKleur
            font.pixelSize: Kit.sp(13)
            font.weight: Font.DemiBold
            lineHeightMode: root.gevaar ? Text.ProportionalHeight : Text.FixedHeight
            lineHeight: root.gevaar ? 1 : Kit.sp(16)
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
