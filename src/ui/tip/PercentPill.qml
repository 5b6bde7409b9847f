import QtQuick
import Brenvala

// One tip pill: filled dark when chosen. A tap always reports, also when chosen.
Drukknop {
    id: root

    property string teks
    property bool gekies: false

    implicitHeight: Math.max(46, etiket.implicitHeight + 16)
    padding: 0
    text: teks
    Accessible.role: Accessible.RadioButton
    Accessible.name: teks
    Accessible.checkable: true
    Accessible.checked: gekies

    background: Rectangle {
        id: vlak
        radius: 14
        color: root.gekies ? Kleur.ink : Kleur.strokie
        border.width: 1
        border.color: root.gekies ? Kleur.ink : Kleur.lyn
        Behavior on color { ColorAnimation { duration: 180 } }

        Rectangle {
            anchors.fill: parent
            radius: vlak.radius
            color: Kleur.ink
            opacity: root.pressed ? 0.1 : 0
        }
    }
    contentItem: Item {
        clip: true
        Teks {
            id: etiket
            anchors.centerIn: parent
            text: root.teks
            color: root.gekies ? Kleur.papier : Kleur.ink
            font.weight: Font.DemiBold
            Behavior on color { ColorAnimation { duration: 180 } }
        }
    }
}
