import QtQuick
import QtQuick.Window
import Brenvala

// The app's one window, phone-sized: the root screen, with the share panel and the
// toast strip drawn above it.
Window {
    id: venster

    required property AppBeheer beheer
    required property AppToestand toestand
    required property SkermTabel skerms

    // Wide enough for the whole wordmark beside the header's icons.
    width: 432
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    title: "Brenvala"
    color: Kleur.papier

    App {
        id: app
        anchors.fill: parent
        beheer: venster.beheer
        toestand: venster.toestand
        skerms: venster.skerms
        toer: Component { EersteToer {} }
        watsNuut: Component { WatsNuut {} }
    }
    DeelPaneelStrook {
        anchors.fill: parent
        onder: app
    }
    MeldingStrook {
        anchors.fill: parent
    }
}
