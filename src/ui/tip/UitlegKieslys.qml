pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The layout menu under its button, drawn over the whole window from plain Qt Quick
// items: a heading and the three layouts. A tap outside or Escape closes it.
FocusScope {
    id: root

    required property Item anker
    property int uitleg: 0
    signal toe()
    signal gekies(int uitleg)

    parent: anker.Window.contentItem
    anchors.fill: parent
    z: 1000
    focus: true
    Keys.onEscapePressed: root.toe()
    Component.onCompleted: forceActiveFocus()

    MouseArea {
        objectName: "uitlegBuite"
        anchors.fill: parent
        onClicked: root.toe()
    }

    Rectangle {
        id: lys
        objectName: "uitlegLys"
        readonly property point plek: root.anker.mapToItem(root, 0, root.anker.height + 4)
        width: Math.min(root.width - 16, Math.max(200, kolom.implicitWidth))
        height: kolom.implicitHeight + 16
        x: Math.max(8, Math.min(plek.x, root.width - width - 8))
        y: Math.min(plek.y, Math.max(8, root.height - height - 8))
        radius: 12
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn

        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: kolom
            y: 8
            width: parent.width

            Text {
                leftPadding: 16
                rightPadding: 16
                topPadding: 6
                bottomPadding: 6
                text: Kit.tr("Uitleg", "Layout")
                textFormat: Text.PlainText
                color: Kleur.grys
                font.pixelSize: Kit.sp(12)
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: 3
                Drukknop {
                    id: keuse
                    required property int index
                    readonly property bool huidige: index === root.uitleg
                    objectName: "uitleg" + index
                    width: kolom.width
                    implicitWidth: etiket.implicitWidth + 32
                    implicitHeight: Math.max(48, etiket.implicitHeight + 16)
                    leftPadding: 16
                    rightPadding: 16
                    text: etiket.text
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: KompakTeks.uitlegTitel(index, Taalstaat.huidige)
                    Accessible.checkable: true
                    Accessible.checked: huidige
                    onClicked: root.gekies(index)
                    focus: huidige

                    background: Rectangle {
                        color: Kleur.ink
                        opacity: keuse.pressed ? 0.1 : 0
                    }
                    contentItem: Item {
                        Text {
                            id: etiket
                            anchors.verticalCenter: parent.verticalCenter
                            text: (keuse.huidige ? "✓  " : "     ") + KompakTeks.uitlegTitel(keuse.index, Taalstaat.huidige)
                            textFormat: Text.PlainText
                            color: Kleur.ink
                            font.pixelSize: Kit.sp(15)
                            font.weight: keuse.huidige ? Font.Bold : Font.Normal
                        }
                    }
                }
            }
        }
    }
}
