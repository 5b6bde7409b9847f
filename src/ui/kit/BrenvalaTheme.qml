import QtQuick
import QtQuick.Templates as T
import Brenvala

// The theme root: puts the light or dark palette in force for everything inside,
// gives the toolkit's controls colours from it and reports the window size to the
// size rules.
T.Control {
    id: root

    property bool donker: Kit.isDonker(TemaKeuse.STELSEL)
    default property alias inhoud: houer.data

    padding: 0
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    palette.highlight: Kleur.tamatie
    palette.highlightedText: Kleur.opTamatie
    palette.window: Kleur.papier
    palette.windowText: Kleur.ink
    palette.base: Kleur.strokie
    palette.text: Kleur.ink
    palette.button: Kleur.strokie
    palette.buttonText: Kleur.ink

    contentItem: Item {
        id: houer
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
