import QtQuick
import Brenvala

// A polite announcement: a status node over its parent that a screen reader speaks
// when a text comes (a toast, an undo offer, a new answer) or shows with its parent,
// without moving the focus or interrupting. It draws nothing; the text it speaks is
// drawn by its parent. Qt 6.4 has no announcement call and its readers drop a plain
// text's change: a notification node that shows anew is what they read.
Item {
    id: root

    // What is said; a new text is said once as it comes.
    property string teks
    // Off: nothing to say (the node leaves the tree).
    property bool aan: true
    // Showing just now already said it.
    property bool netGewys: false
    property bool klaar: false
    Component.onCompleted: klaar = true

    // A new text to say, from a change of what its parent shows: none while the parent
    // is still being made, so that a screen as it opens says nothing of its own accord.
    function se(t) {
        if (klaar)
            teks = t
    }

    anchors.fill: parent
    visible: aan && teks.length > 0
    Accessible.role: Accessible.Notification
    Accessible.name: teks

    // Said once the event is done, after the text and the showing have settled.
    property bool moet: false
    onVisibleChanged: {
        if (visible) {
            netGewys = true
            later.restart()
        }
    }
    onTeksChanged: {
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
