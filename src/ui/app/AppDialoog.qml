import QtQuick
import QtQuick.Templates as T
import Brenvala

// An app-level alert with the look of BevestigDialoog and labels of its own. It is
// shown while its trigger is set; every way out reports itself and the caller clears
// the trigger: the confirm button, the dismiss button, or a tap outside / Escape (weg).
T.Popup {
    id: root

    // The keyboard focus goes back to what opened it.
    readonly property FokusTerug fokusTerug: FokusTerug { oop: root.visible; houer: root.contentItem }
    property string titel
    property string teks
    property string bevestig
    property string afwys
    default property alias inhoud: ekstra.data
    // False while a later dialog lies above this one: Escape then belongs to that one.
    property bool bo: true
    // On top again, once the one above it has gone: the focus comes back into it.
    onBoChanged: if (bo && visible) Toegang.fokusEerste(contentItem, fokusTerug.opener)
    signal bevestigd()
    signal afgewys()
    signal weg()

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(560, Math.max(280, parent.width - 48)) : 312
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    background: Item {
        MouseArea {
            objectName: "buite"
            x: -root.x
            y: -root.y
            z: -1
            width: root.parent ? root.parent.width : 0
            height: root.parent ? root.parent.height : 0
            onClicked: (muis) => {
                if (muis.x < root.x || muis.x >= root.x + root.width || muis.y < root.y || muis.y >= root.y + root.height)
                    root.weg()
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 28
            color: Kleur.strokie
        }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)
    }

    // The extra content goes into the column by its id, so the column is made at once.
    // qmllint disable deferred-property-id
    contentItem: Column {
        spacing: 16

        Shortcut {
            sequence: "Escape"
            enabled: root.visible && root.bo
            onActivated: root.weg()
        }
        Teks {
            objectName: "titel"
            width: root.availableWidth
            visible: text !== ""
            text: root.titel
            font.pixelSize: Kit.sp(24)
            font.weight: Font.Bold
            // Broken between words only; a word too long for the dialog makes the title smaller.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Kit.sp(16)
            height: contentHeight
        }
        Byskrif {
            objectName: "teks"
            width: root.availableWidth
            visible: text !== ""
            text: root.teks
            font.pixelSize: Kit.sp(14)
        }
        Column {
            id: ekstra
            width: root.availableWidth
        }
        // Side by side where both fit, else one above the other; a label too long for
        // the dialog wraps.
        Grid {
            id: knoppe
            readonly property bool langs: (afwysKnop.visible ? afwysKnop.implicitWidth + spacing : 0) + bevestigKnop.implicitWidth
                                          <= root.availableWidth
            anchors.right: parent.right
            columns: langs ? 2 : 1
            spacing: 8
            horizontalItemAlignment: Grid.AlignRight
            TeksKnoppie {
                id: afwysKnop
                objectName: "afwys"
                width: Math.min(implicitWidth, root.availableWidth)
                visible: root.afwys !== ""
                teks: root.afwys
                kleur: Kleur.ink
                onClicked: root.afgewys()
            }
            TeksKnoppie {
                id: bevestigKnop
                objectName: "bevestig"
                width: Math.min(implicitWidth, root.availableWidth)
                teks: root.bevestig
                kleur: Kleur.tamatie
                vet: true
                onClicked: root.bevestigd()
            }
        }
    }
    // qmllint enable deferred-property-id
}
