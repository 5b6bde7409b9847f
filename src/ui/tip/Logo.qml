import QtQuick
import Brenvala

// The wordmark with its accent dot, and the tagline under it when asked.
Column {
    id: root

    property bool metLeuse: true
    // The room the wordmark may take; it is cut at the edge, never wrapped.
    property real maksWydte: 10000
    readonly property alias merk: merk

    spacing: 0

    Item {
        id: merk
        width: Math.min(woord.implicitWidth + 13, root.maksWydte)
        height: woord.implicitHeight
        clip: true

        Titel {
            id: woord
            objectName: "woordmerk"
            text: "Brenvala"
            font.pixelSize: Kit.grootPx(34)
            wrapMode: Text.NoWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
        Rectangle {
            x: woord.implicitWidth + 4
            y: woord.implicitHeight - 10 - height
            width: 9
            height: 9
            radius: 4.5
            color: Kleur.tamatie
            Accessible.ignored: true
        }
    }
    Leuse {
        visible: root.metLeuse
        width: Math.min(implicitWidth, root.maksWydte)
    }
}
