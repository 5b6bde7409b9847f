import QtQuick
import Brenvala

// A link: its content (`contentItem`, in practice a text) becomes a tap target at
// least 48 high with a rounded press highlight and 6 of padding all round.
Drukknop {
    id: root

    padding: 6
    readonly property real implicitContentWidth: contentItem ? contentItem.implicitWidth : 0
    readonly property real implicitContentHeight: contentItem ? contentItem.implicitHeight : 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(48, implicitContentHeight + 12)
    topPadding: Math.max(6, (height - implicitContentHeight) / 2)
    bottomPadding: topPadding

    Accessible.role: Accessible.Button
    // Named by what it shows, in the language of the moment.
    readonly property InhoudNaam inhoudNaam: InhoudNaam { item: root.contentItem }
    Accessible.name: inhoudNaam.naam

    background: Rectangle {
        radius: 8
        color: Kleur.ink
        opacity: root.pressed ? 0.1 : 0
    }
}
