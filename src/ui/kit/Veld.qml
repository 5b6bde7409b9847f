pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The one-line text input. It always shows `waarde` and reports each edit through
// change(teks); the caller keeps the text and passes it back. It takes no width of its
// own: every caller gives one. A screen reader hears it as an editable text named by
// `etiket`, the label drawn beside it or, where none is drawn, the caller's name for it
// (never by the placeholder, which it reads as text while it shows), and as required
// where `verplig`.
Rectangle {
    id: root

    property string waarde
    property string plekhouer
    property string etiket
    property bool verplig: false
    property bool mono: false
    property bool regs: false
    // Keyboard options, handed to the editor as input method hints.
    property int sleutelbord: Qt.ImhNone
    property int grootte: 16
    readonly property alias invoer: invoer
    signal change(string teks)
    // Enter or Return in the field.
    signal klaar()

    implicitWidth: 24
    implicitHeight: Math.max(invoer.implicitHeight, plek.visible ? plek.implicitHeight : 0) + 22
    radius: 12
    color: Kleur.papier
    // The caret and a heavier accent border show the focus.
    border.width: invoer.activeFocus ? 2 : 1
    border.color: invoer.activeFocus ? Kleur.tamatie : Kleur.lyn

    onWaardeChanged: {
        if (invoer.text !== waarde) {
            invoer.text = waarde
            // A long text shows from its start while nobody types in it.
            if (!invoer.activeFocus)
                invoer.cursorPosition = 0
        }
    }

    Byskrif {
        id: plek
        objectName: "plekhouer"
        visible: root.waarde.length === 0
        x: 12
        width: root.width - 24
        anchors.verticalCenter: parent.verticalCenter
        text: root.plekhouer
        font.pixelSize: Kit.sp(root.grootte)
        // qmllint disable type
        font.family: root.mono ? Kit.mono : Qt.application.font.family
        // qmllint enable type
        horizontalAlignment: root.regs ? Text.AlignRight : Text.AlignLeft
    }

    TextInput {
        id: invoer
        objectName: "invoer"
        x: 12
        width: root.width - 24
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        color: Kleur.ink
        font.pixelSize: Kit.sp(root.grootte)
        // qmllint disable type
        font.family: root.mono ? Kit.mono : Qt.application.font.family
        // qmllint enable type
        horizontalAlignment: root.regs ? TextInput.AlignRight : TextInput.AlignLeft
        inputMethodHints: root.sleutelbord
        selectByMouse: true
        activeFocusOnTab: true
        Accessible.name: root.etiket
        Accessible.description: root.verplig ? Kit.tr("Verpligtend", "Required") : ""
        Accessible.ignored: !root.visible
        onActiveFocusChanged: if (activeFocus) Kit.wysInBlad(root)
        cursorDelegate: Rectangle {
            width: 2
            color: Kleur.tamatie
            visible: invoer.cursorVisible
        }

        Component.onCompleted: {
            text = root.waarde
            cursorPosition = 0
        }
        onAccepted: root.klaar()
        onTextEdited: vervang(text)
        // An edit, typed or from a screen reader: the caller keeps what it accepts.
        function vervang(nuut) {
            if (text !== nuut)
                text = nuut
            root.change(nuut)
            // The caller may refuse or clean the edit: show what it passes back.
            if (text !== root.waarde) {
                const plek = cursorPosition
                text = root.waarde
                cursorPosition = Math.min(plek, text.length)
            }
        }
    }
}
