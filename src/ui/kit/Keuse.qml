import QtQuick
import QtQuick.Templates as T
import Brenvala

// Makes its content (`contentItem`) one selectable choice of a group; every tap
// reports clicked(), also when it is already chosen. The chosen look is the caller's.
T.AbstractButton {
    id: root

    property bool gekies

    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight

    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: gekies
    Accessible.name: Kit.sonderEmoji(Kit.tekste(contentItem))

    background: Rectangle {
        color: Kleur.ink
        opacity: root.pressed ? 0.08 : 0
    }
}
