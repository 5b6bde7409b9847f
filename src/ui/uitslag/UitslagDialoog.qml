import QtQuick
import QtQuick.Templates as T
import Brenvala

// The result screen's alert dialog: a bold title, a grey text or any content, a confirm
// button and an optional dismiss button. A tap outside or Escape reports buite(); the
// caller closes it by clearing its flag.
T.Popup {
    id: root

    // The keyboard focus goes back to what opened it.
    readonly property FokusTerug fokusTerug: FokusTerug { oop: root.visible; houer: root.contentItem }
    property string titel
    property bool titelVet: true
    property string teks
    property string bevestig
    property bool bevestigVet: true
    property string afwys
    // The pay-QR form: a QR code of `qr` (none when empty), a hint and a link under it.
    property string qr
    property string wenk
    property string skakel
    signal bevestigd()
    signal afgewys()
    signal buite()

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(560, Math.max(280, parent.width - 48)) : 312
    height: parent ? Math.min(implicitHeight, parent.height - 48) : implicitHeight
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 24
    modal: true
    dim: true
    focus: true
    visible: true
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
                    root.buite()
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

    // The text's room is measured by the ids of the title and the buttons, so the column is made at once.
    // qmllint disable deferred-property-id
    contentItem: Column {
        id: kolom
        spacing: 16

        Shortcut {
            sequence: "Escape"
            enabled: root.visible
            onActivated: root.buite()
        }
        Teks {
            id: titelTeks
            objectName: root.objectName + "Titel"
            width: root.availableWidth
            text: root.titel
            font.pixelSize: Kit.sp(22)
            font.weight: root.titelVet ? Font.Bold : Font.Normal
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Flickable {
            // The room the window leaves beside the title and the buttons; read from the
            // window, not the dialog, whose height follows this one.
            readonly property real ruimte: (root.parent ? root.parent.height - 48 : 100000) - root.topPadding
                                           - root.bottomPadding - titelTeks.height - knoppe.height - 2 * kolom.spacing
            objectName: root.objectName + "Rol"
            width: root.availableWidth
            height: Math.min(contentHeight, Math.max(80, ruimte))
            contentHeight: contentItem.childrenRect.height
            clip: true
            Column {
                width: parent.width
                Byskrif {
                    objectName: root.objectName + "Teks"
                    visible: root.teks.length > 0
                    width: parent.width
                    text: root.teks
                    font.pixelSize: Kit.sp(14)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                QrPrent {
                    objectName: root.objectName + "Qr"
                    visible: root.qr.length > 0
                    teks: root.qr
                }
                Item {
                    width: 1
                    height: root.qr.length > 0 ? 10 : 0
                }
                Byskrif {
                    visible: root.wenk.length > 0
                    width: parent.width
                    text: root.wenk
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Kit.sp(18)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Bedrag {
                    objectName: root.objectName + "Skakel"
                    visible: root.skakel.length > 0
                    width: parent.width
                    topPadding: 6
                    text: root.skakel
                    wrapMode: Text.WrapAnywhere
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        Row {
            id: knoppe
            anchors.right: parent.right
            spacing: 8

            TeksKnoppie {
                objectName: root.objectName + "Afwys"
                visible: root.afwys.length > 0
                teks: root.afwys
                kleur: Kleur.ink
                onClicked: root.afgewys()
            }
            TeksKnoppie {
                objectName: root.objectName + "Bevestig"
                teks: root.bevestig
                kleur: Kleur.tamatie
                vet: root.bevestigVet
                onClicked: root.bevestigd()
            }
        }
    }
}
