import QtQuick
import Brenvala

// The header's layout chooser: a round button with a four-square icon; a tap opens a
// small menu of the three layouts with a check before the current one, and a pick
// closes it and reports the layout (also the current one).
RondeIkoonKnoppie {
    id: root

    property int uitleg: Uitleg.STANDAARD
    property bool oop: false
    signal kies(int uitleg)

    objectName: "uitlegKnoppie"
    Accessible.name: KompakTeks.uitlegKnoppieNaam(uitleg, Taalstaat.huidige)
    onClicked: oop = true

    // Four rounded squares, the top-left one filled.
    Item {
        id: ikoon
        objectName: "uitlegIkoon"
        width: 18
        height: 18
        Accessible.ignored: true
        readonly property real gaping: 0.12 * width
        readonly property real sel: (width - gaping) / 2
        Rectangle {
            x: 0
            y: 0
            width: ikoon.sel
            height: ikoon.sel
            radius: ikoon.sel / 4
            color: Kleur.ink
            border.width: 0
            border.color: Kleur.ink
        }
        Rectangle {
            x: 0
            y: ikoon.sel + ikoon.gaping
            width: ikoon.sel
            height: ikoon.sel
            radius: ikoon.sel / 4
            color: "transparent"
            border.width: 0.1 * ikoon.width
            border.color: Kleur.ink
        }
        Rectangle {
            x: ikoon.sel + ikoon.gaping
            y: 0
            width: ikoon.sel
            height: ikoon.sel
            radius: ikoon.sel / 4
            color: "transparent"
            border.width: 0.1 * ikoon.width
            border.color: Kleur.ink
        }
        Rectangle {
            x: ikoon.sel + ikoon.gaping
            y: ikoon.sel + ikoon.gaping
            width: ikoon.sel
            height: ikoon.sel
            radius: ikoon.sel / 4
            color: "transparent"
            border.width: 0.1 * ikoon.width
            border.color: Kleur.ink
        }
    }

    // The menu is made only while open; closed, the focus comes back here. The loader
    // stays out of the icon's box, which would grow to the menu's size. The component
    // reads the ids outside it.
    onOopChanged: if (!oop) Toegang.gee(root)
    // qmllint disable unqualified
    readonly property Loader kieslys: Loader {
        active: root.oop
        sourceComponent: UitlegKieslys {
            anker: root
            uitleg: root.uitleg
            onToe: root.oop = false
            onGekies: (u) => {
                root.oop = false
                root.kies(u)
            }
        }
    }
    // qmllint enable unqualified
}
