import QtQuick

// Says `gereed` once, on the turn of the event loop after its window has shown a frame
// (or after `hoogstens` ms when none comes, as for a window minimised from the start):
// what lies outside that frame is built then, so that it does not hold the frame up.
Item {
    id: root

    signal gereed()
    property int hoogstens: 1000
    readonly property bool klaar: tyd.klaar

    visible: false

    // frameSwapped may come from the render thread; the handler runs on this one.
    Connections {
        target: tyd.klaar ? null : root.Window.window
        function onFrameSwapped() {
            tyd.interval = 0
            tyd.restart()
        }
    }
    Timer {
        id: tyd
        property bool klaar: false
        interval: root.hoogstens
        running: true
        onTriggered: {
            klaar = true
            root.gereed()
        }
    }
}
