import QtQuick
import Brenvala
import QtQuick.Layouts

// The tip screen's head: wordmark, tagline and the icon row, in one line with room
// enough, or with the buttons on a line of their own above when room is short.
Column {
    id: root

    property bool metBeginOor: true
    property Component uitlegKnoppie: null
    signal instellings()
    signal geskiedenis()
    signal beginOor()

    spacing: 0

    Item {
        width: root.width
        height: Kit.minPlek ? ikone.height : Math.max(ikone.height, logo.height)

        Logo {
            id: logo
            visible: !Kit.minPlek
            metLeuse: false
            // Cut before the icon row, with a gap, never drawn under it.
            maksWydte: parent.width - ikone.width - 8
            anchors.verticalCenter: parent.verticalCenter
        }
        KopIkone {
            id: ikone
            anchors.right: parent.right
            anchors.verticalCenter: Kit.minPlek ? undefined : parent.verticalCenter
            metBeginOor: root.metBeginOor
            uitlegKnoppie: root.uitlegKnoppie
            onInstellings: root.instellings()
            onGeskiedenis: root.geskiedenis()
            onBeginOor: root.beginOor()
        }
    }
    Leuse {
        visible: !Kit.minPlek
        width: root.width
    }
    Item {
        visible: Kit.minPlek
        width: 1
        height: 6
    }
    Logo {
        visible: Kit.minPlek
        maksWydte: root.width
    }
}
