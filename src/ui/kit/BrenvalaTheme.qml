import QtQuick
import Brenvala

// The theme root: puts the light or dark palette in force for everything inside,
// gives the toolkit's items colours from it (the palette is inherited) and reports the
// window size to the size rules.
Item {
    id: root

    property bool donker: Kit.isDonker(TemaKeuse.STELSEL)
    default property alias inhoud: houer.data

    // qmllint disable type
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    // qmllint enable type
    LayoutMirroring.childrenInherit: true

    palette.highlight: Kleur.tamatie
    palette.highlightedText: Kleur.opTamatie
    palette.window: Kleur.papier
    palette.windowText: Kleur.ink
    palette.base: Kleur.strokie
    palette.text: Kleur.ink
    palette.button: Kleur.strokie
    palette.buttonText: Kleur.ink

    Item {
        id: houer
        anchors.fill: parent
    }

    Binding {
        target: Kleur
        property: "donker"
        value: root.donker
        restoreMode: Binding.RestoreValue
    }
    Binding {
        target: TemaStaat
        property: "skermBreedte"
        value: root.width
        when: root.width > 0
        restoreMode: Binding.RestoreValue
    }
    Binding {
        target: TemaStaat
        property: "skermHoogte"
        value: root.height
        when: root.height > 0
        restoreMode: Binding.RestoreValue
    }
}
