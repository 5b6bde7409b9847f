import QtQuick
import Brenvala

// Makes its content (`contentItem`) one selectable choice of a group; every tap
// reports clicked(), also when it is already chosen. The chosen look is the caller's.
Tikvlak {
    id: root

    property bool gekies

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: gekies
    // Named by what it shows, in the language of the moment.
    readonly property InhoudNaam inhoudNaam: InhoudNaam { item: root.contentItem }
    Accessible.name: inhoudNaam.naam
}
