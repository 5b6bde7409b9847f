pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The layout menu under its button, drawn over the whole window from plain Qt Quick
// items: a heading and the three layouts, the current one checked. A tap outside,
// Escape or Tab closes it; the arrow keys go through the layouts and Enter or Space
// picks one.
FocusScope {
    id: root

    required property Item anker
    property int uitleg: Uitleg.STANDAARD
    signal toe()
    signal gekies(int uitleg)

    parent: anker.Window.contentItem
    anchors.fill: parent
    z: 1000
    focus: true
    Keys.onEscapePressed: root.toe()
    Keys.onUpPressed: root.stap(-1)
    Keys.onDownPressed: root.stap(1)
    Keys.onPressed: (e) => {
        if (e.key === Qt.Key_Home || e.key === Qt.Key_End) {
            root.stap(e.key === Qt.Key_Home ? -3 : 3)
            e.accepted = true
        }
    }
    // The focus one entry up or down, kept within the three.
    function stap(n) {
        let i = 0
        for (let k = 0; k < keuses.count; ++k) {
            if (keuses.itemAt(k).activeFocus)
                i = k
        }
        keuses.itemAt(Math.max(0, Math.min(keuses.count - 1, i + n))).forceActiveFocus(Qt.TabFocusReason)
    }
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
        Accessible.role: Accessible.PopupMenu
        Accessible.name: Kit.tr("Uitleg", "Layout")

        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: kolom
            y: 8
            width: parent.width

            Byskrif {
                leftPadding: 16
                rightPadding: 16
                topPadding: 6
                bottomPadding: 6
                text: Kit.tr("Uitleg", "Layout")
                font.pixelSize: Kit.sp(12)
                font.weight: Font.Bold
                // The menu's name.
                Accessible.ignored: true
            }
            Repeater {
                id: keuses
                model: [Uitleg.STANDAARD, Uitleg.KOMPAK, Uitleg.SAKREKENAAR]
                Drukknop {
                    id: keuse
                    required property int index
                    required property int modelData
                    readonly property bool huidige: modelData === root.uitleg
                    objectName: "uitleg" + index
                    width: kolom.width
                    implicitWidth: etiket.implicitWidth + 32
                    implicitHeight: Math.max(48, etiket.implicitHeight + 16)
                    leftPadding: 16
                    rightPadding: 16
                    text: etiket.text
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: KompakTeks.uitlegTitel(modelData, Taalstaat.huidige)
                    Accessible.checkable: true
                    Accessible.checked: huidige
                    onClicked: root.gekies(modelData)
                    focus: huidige
                    // Tab leaves the menu, which closes.
                    Keys.onTabPressed: root.toe()
                    Keys.onBacktabPressed: root.toe()

                    background: Rectangle {
                        color: Kleur.ink
                        opacity: keuse.pressed ? 0.1 : 0
                    }
                    contentItem: Item {
                        Teks {
                            id: etiket
                            anchors.verticalCenter: parent.verticalCenter
                            text: (keuse.huidige ? "✓  " : "     ") + KompakTeks.uitlegTitel(keuse.modelData, Taalstaat.huidige)
                            font.weight: keuse.huidige ? Font.Bold : Font.Normal
                        }
                    }
                }
            }
        }
    }
}
