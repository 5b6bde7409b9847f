import QtQuick
import Brenvala

// Makes its content (`contentItem`, a settings row holding a Skakelaar) one toggle:
// a tap, Space or Enter, or a screen reader's toggle or press reports change(!aan).
// It adds no size or padding.
Tikvlak {
    id: root

    property bool aan
    signal change(bool aan)

    onClicked: change(!aan)

    // Qt 6.4 has no switch role: the nearest is a check box.
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: aan
    // Named by what it shows, in the language of the moment.
    readonly property InhoudNaam inhoudNaam: InhoudNaam { item: root.contentItem }
    Accessible.name: inhoudNaam.naam
}
