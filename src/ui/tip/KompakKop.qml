import QtQuick
import Brenvala

// The compact header: the wordmark with its dot on the left (cut, never wrapped, when
// the icons leave too little room) and the icon row with the layout chooser on the right.
Item {
    id: root

    property Component uitlegKnoppie: null
    signal instellings()
    signal geskiedenis()
    signal beginOor()

    implicitHeight: Math.max(ikone.height, merk.height)

    Item {
        id: merk
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(woord.implicitWidth + 10, ikone.x - 8))
        height: woord.implicitHeight
        clip: true

        Titel {
            id: woord
            objectName: "kompakWoordmerk"
            text: "Brenvala"
            font.pixelSize: Kit.grootPx(24)
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Rectangle {
            x: woord.implicitWidth + 3
            y: woord.implicitHeight - 8 - height
            width: 7
            height: 7
            radius: 3.5
            color: Kleur.tamatie
            Accessible.ignored: true
        }
    }
    KopIkone {
        id: ikone
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        metBeginOor: true
        uitlegKnoppie: root.uitlegKnoppie
        onInstellings: root.instellings()
        onGeskiedenis: root.geskiedenis()
        onBeginOor: root.beginOor()
    }
}
