import QtQuick
import Brenvala

// A polite announcement: a status node over its parent that a screen reader speaks
// when a text comes (a toast, an undo offer, a new answer) or shows with its parent,
// without moving the focus or interrupting. It draws nothing; the text it speaks is
// drawn by its parent. Qt 6.4 has no announcement call and its readers drop a plain
// text's change: a notification node that shows anew is what they read.
Item {
    id: root

    // What is said; a new text is said once as it comes. Empty: nothing to say now (the
    // node leaves the tree).
    property string teks
    // Off: nothing to say (the node leaves the tree).
    property bool aan: true
    // The text last said. A reader asks for it after the event, in its own time (late on
    // a busy machine): it stays until a new text replaces it, also once the node has
    // left the tree or its text has gone from the screen, so that nothing empty is said.
    property string gese
    // Showing just now already said it.
    property bool netGewys: false
    property bool klaar: false
    Component.onCompleted: {
        klaar = true
        if (teks.length > 0)
            gese = teks
    }

    // A new text to say, from a change of what its parent shows: none while the parent
    // is still being made, so that a screen as it opens says nothing of its own accord,
    // and none while its screen is on its way out.
    function se(t) {
        if (klaar && !Toegang.isUit(root))
            teks = t
    }

    anchors.fill: parent
    visible: aan && gese.length > 0 && teks.length > 0
    Accessible.role: Accessible.Notification
    Accessible.name: gese

    // Said once the event is done, after the text and the showing have settled.
    property bool moet: false
    onVisibleChanged: {
        if (visible) {
            netGewys = true
            later.restart()
        }
    }
    onTeksChanged: {
        if (teks.length > 0)
            gese = teks
        moet = true
        later.restart()
    }
    Timer {
        id: later
        interval: 0
        onTriggered: {
            if (root.moet && root.visible && !root.netGewys)
                Toegang.kondigAan(root)
            root.moet = false
            root.netGewys = false
        }
    }
}
