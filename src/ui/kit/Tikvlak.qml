import QtQuick
import Brenvala

// A tappable area around one content item (`contentItem`), sized like it unless the
// caller sizes the area; the base of SkakelRy and Keuse. It adds no size or padding,
// and takes the focus, the keys and the accessibility of a press button.
Drukknop {
    id: root

    padding: 0
    implicitWidth: contentItem ? contentItem.implicitWidth : 0
    implicitHeight: contentItem ? contentItem.implicitHeight : 0
    // The focus ring follows a rounded content's corners.
    rondheid: Kit.hoekRadius(contentItem, 0)

    Rectangle {
        anchors.fill: parent
        z: 1
        color: Kleur.ink
        opacity: root.pressed ? 0.08 : 0
    }
}
