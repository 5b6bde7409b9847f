pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The home screen's two-segment switch between private and table mode. It shows
// `modus` (a Modus) and reports every tap, also on the segment shown.
Rectangle {
    id: root

    property int modus
    signal gekies(int modus)
    // A tab of the switch has the keyboard focus.
    readonly property bool hetFokus: privaat.activeFocus || tafel.activeFocus

    // The focus to the tab of the mode on show.
    function fokus() {
        Toegang.stelFokus(root.modus === Modus.PRIVAAT ? privaat : tafel)
    }

    width: parent ? parent.width : implicitWidth
    implicitHeight: ry.height + 8
    radius: 18
    color: Kleur.strokie
    border.width: 1
    border.color: Kleur.lyn
    Accessible.role: Accessible.PageTabList

    component Segment: Drukknop {
        id: seg

        property int waarde
        property string voorvoegsel
        property string woord
        property string onderskrif
        readonly property bool gekies: root.modus === waarde
        readonly property string titel: voorvoegsel + woord

        padding: 0
        leftPadding: 8
        rightPadding: 8
        topPadding: 10
        bottomPadding: 10
        implicitHeight: kolom.implicitHeight + 20
        Accessible.role: Accessible.PageTab
        Accessible.selectable: true
        Accessible.selected: gekies
        Accessible.name: Kit.sonderEmoji(titel)
        onClicked: root.gekies(waarde)

        background: Rectangle {
            radius: 14
            color: seg.gekies ? Kleur.ink : "transparent"
            Behavior on color {
                ColorAnimation { duration: 120; easing.type: Easing.OutCubic }
            }
        }
        contentItem: Item {
            Column {
                id: kolom
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                Teks {
                    width: parent.width
                    text: Kit.minPlek ? seg.woord : seg.titel
                    color: seg.gekies ? Kleur.papier : Kleur.ink
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
                Teks {
                    width: parent.width
                    text: seg.onderskrif
                    color: seg.gekies ? Qt.rgba(Kleur.papier.r, Kleur.papier.g, Kleur.papier.b, 0.75) : Kleur.grys
                    font.pixelSize: Kit.sp(11)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Kit.sp(14)
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
            }
        }
    }

    Row {
        id: ry
        x: 4
        y: 4
        width: root.width - 8
        spacing: 4

        Segment {
            id: privaat
            objectName: "modusPrivaat"
            width: (ry.width - 4) / 2
            height: Math.max(privaat.implicitHeight, tafel.implicitHeight)
            waarde: Modus.PRIVAAT
            voorvoegsel: "\u{1F512}  "
            woord: Kit.tr("Privaat", "Private")
            onderskrif: Kit.tr("Brenvala & gelyk verdeel", "Tip & split evenly")
        }
        Segment {
            id: tafel
            objectName: "modusTafel"
            width: (ry.width - 4) / 2
            height: Math.max(privaat.implicitHeight, tafel.implicitHeight)
            waarde: Modus.TAFEL
            voorvoegsel: "\u{1F465}  "
            woord: Kit.tr("Tafel", "Table")
            onderskrif: Kit.tr("Skandeer & elkeen kies", "Scan & everyone picks")
        }
    }
}
