import QtQuick
import Brenvala

// A 44 × 44 button with one character, "−" or "+": soft accent, full accent
// (`gevul`) or, while not `aan`, the disabled look. It adds no tick of its own.
Drukknop {
    id: root

    property string teks
    property string etiket
    property bool aan: true
    property bool gevul: false

    width: 44
    height: 44
    implicitWidth: 44
    implicitHeight: 44
    padding: 0
    enabled: aan
    text: teks
    Accessible.role: Accessible.Button
    Accessible.name: etiket

    background: Rectangle {
        id: vlak
        radius: 12
        color: !root.aan ? Kleur.papier : (root.gevul ? Kleur.tamatie : Kleur.tamatieSag)

        Rectangle {
            anchors.fill: parent
            radius: vlak.radius
            color: Kleur.ink
            opacity: root.pressed ? 0.12 : 0
        }
    }
    contentItem: Item {
        Teks {
            objectName: "teks"
            anchors.centerIn: parent
            text: root.teks
            color: !root.aan ? Kleur.lyn : (root.gevul ? Kleur.opTamatie : Kleur.tamatie)
            font.weight: Font.Bold
            font.pixelSize: Kit.grootPx(22)
            Accessible.ignored: true
        }
    }
}
