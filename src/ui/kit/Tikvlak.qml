import QtQuick
import Brenvala

// A tappable area around one content item (`contentItem`), sized like it unless the
// caller sizes the area; the base of SkakelRy and Keuse. It adds no size or padding.
Item {
    id: root

    property Item contentItem: null
    readonly property alias pressed: area.pressed
    signal clicked()

    implicitWidth: contentItem ? contentItem.implicitWidth : 0
    implicitHeight: contentItem ? contentItem.implicitHeight : 0

    onContentItemChanged: if (contentItem) contentItem.parent = root
    Binding {
        target: root.contentItem
        property: "width"
        value: root.width
        when: root.contentItem !== null
    }
    Binding {
        target: root.contentItem
        property: "height"
        value: root.height
        when: root.contentItem !== null
    }

    Rectangle {
        anchors.fill: parent
        z: 1
        color: Kleur.ink
        opacity: area.pressed ? 0.08 : 0
    }
    MouseArea {
        id: area
        anchors.fill: parent
        z: 2
        onClicked: root.clicked()
    }
}
