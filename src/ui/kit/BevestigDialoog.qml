import QtQuick
import QtQuick.Templates as T
import Brenvala

// A modal question before a destructive action. It is shown while its caller shows it
// (from creation, or while `visible` is bound true): neither button nor a tap outside
// nor Escape hides it; each reports bevestigd() or kanselleer() and the caller closes it.
T.Popup {
    id: root

    // The keyboard focus goes back to what opened it.
    readonly property FokusTerug fokusTerug: FokusTerug { oop: root.visible; houer: root.contentItem }
    property string titel
    property string teks
    property string bevestig
    signal bevestigd()
    signal kanselleer()

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(560, Math.max(280, parent.width - 48)) : 312
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    dim: true
    focus: true
    visible: true
    closePolicy: T.Popup.NoAutoClose

    background: Item {
        // The whole window behind the dialog: a tap outside it cancels.
        MouseArea {
            objectName: "buite"
            x: -root.x
            y: -root.y
            z: -1
            width: root.parent ? root.parent.width : 0
            height: root.parent ? root.parent.height : 0
            onClicked: (muis) => {
                if (muis.x < root.x || muis.x >= root.x + root.width || muis.y < root.y || muis.y >= root.y + root.height)
                    root.kanselleer()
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


    contentItem: Column {
        spacing: 16

        Shortcut {
            sequence: "Escape"
            enabled: root.visible
            onActivated: root.kanselleer()
        }

        Teks {
            objectName: "titel"
            width: root.availableWidth
            text: root.titel
            font.pixelSize: Kit.sp(24)
            font.weight: Font.Bold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
        Byskrif {
            objectName: "teks"
            width: root.availableWidth
            text: root.teks
            font.pixelSize: Kit.sp(14)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            // qmllint disable type
            layoutDirection: Qt.application.layoutDirection
            // qmllint enable type

            TeksKnoppie {
                objectName: "kanselleer"
                teks: Kit.tr("Kanselleer", "Cancel")
                kleur: Kleur.ink
                onClicked: root.kanselleer()
            }
            TeksKnoppie {
                objectName: "bevestig"
                teks: root.bevestig
                kleur: Kleur.tamatie
                vet: true
                onClicked: root.bevestigd()
            }
        }
    }
}
