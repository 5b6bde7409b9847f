pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The rounding segments None, R1, R5, R10 on a translucent track; a tap reports the
// entry (also the one already chosen).
Rectangle {
    id: root

    property int rond: 0
    signal gekies(int rond)

    readonly property int perRy: Kit.minPlek ? 2 : 4
    implicitHeight: vloei.implicitHeight + 8
    radius: Kit.minPlek ? 22 : Math.min(50, height / 2)
    color: Qt.rgba(Kleur.lyn.r, Kleur.lyn.g, Kleur.lyn.b, 0.55)

    Grid {
        id: vloei
        x: 4
        y: 4
        width: root.width - 8
        columns: root.perRy
        columnSpacing: 0
        rowSpacing: 4

        Repeater {
            model: 4
            Drukknop {
                id: segment
                required property int index
                readonly property bool gekies: index === root.rond
                objectName: "rond" + index
                width: vloei.width / root.perRy
                implicitHeight: Math.max(40, etiket.implicitHeight + 8)
                padding: 0
                Accessible.role: Accessible.RadioButton
                Accessible.name: etiket.text
                Accessible.checkable: true
                Accessible.checked: gekies
                onClicked: root.gekies(index)

                background: Rectangle {
                    radius: Math.min(width, height) / 2
                    color: segment.gekies ? Kleur.strokie : "transparent"
                    Behavior on color { ColorAnimation { duration: 120 } }
                    border.width: segment.gekies ? 1 : 0
                    border.color: Qt.rgba(Kleur.ink.r, Kleur.ink.g, Kleur.ink.b, 0.08)
                }
                contentItem: Teks {
                    id: etiket
                    text: TipTeks.rondLabel(segment.index, Taalstaat.huidige)
                    wrapMode: Text.NoWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: segment.gekies ? Kleur.ink : Kleur.grys
                    font.weight: segment.gekies ? Font.Bold : Font.Medium
                    font.pixelSize: Kit.sp(14)
                }
            }
        }
    }
}
