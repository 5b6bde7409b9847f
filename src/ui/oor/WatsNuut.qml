import QtQuick

// The what's-new slot of the root screen: the dialog's own file is read only when it
// first shows, so that the start needs no popup module. `klaar` is its one way out.
Item {
    id: root

    signal klaar()

    anchors.fill: parent
    Loader {
        id: laai
        anchors.fill: parent
        source: "WatsNuutDialoog.qml"
    }
    Connections {
        target: laai.item
        ignoreUnknownSignals: true
        function onKlaar() { root.klaar() }
    }
}
