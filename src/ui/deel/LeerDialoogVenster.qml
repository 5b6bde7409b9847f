pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The app's own file dialog, over the whole window while LeerDialoog asks: the path bar,
// the folder's folders and files (a tap on a folder opens it, a tap on a file chooses it
// and a second one takes it), the name field when saving, and the buttons. Enter takes
// the name typed (saving) or the highlighted row (opening); Esc cancels. A file that is
// there is replaced only after the replace question. A modal dialog named by its title:
// while it is open, a screen reader reaches it alone and Tab goes round its controls.
FocusScope {
    id: root
    objectName: "leerDialoog"

    property Item vorigeFokus: null

    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: LeerDialoog.titel

    function begin() {
        if (LeerDialoog.stoor) {
            // The name shows from its start, its base selected for typing over.
            const invoer = naamVeld.invoer
            invoer.forceActiveFocus(Qt.OtherFocusReason)
            const punt = invoer.text.lastIndexOf(".")
            invoer.select(punt > 0 ? punt : invoer.text.length, 0)
        } else {
            lys.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    // The highlighted row moved by the keyboard; the focus goes with it, so that a screen
    // reader says the row.
    function skuif(stap) {
        const n = lys.count
        if (n === 0)
            return
        const nuut = Math.max(0, Math.min(n - 1, LeerDialoog.gekies < 0 ? 0 : LeerDialoog.gekies + stap))
        LeerDialoog.merk(nuut)
        lys.positionViewAtIndex(nuut, ListView.Contain)
        const ry = lys.itemAtIndex(nuut)
        if (ry)
            ry.forceActiveFocus(Qt.TabFocusReason)
    }

    Component.onCompleted: {
        const w = root.Window.window
        if (w && w.activeFocusItem)
            vorigeFokus = w.activeFocusItem
        Toegang.modaal(root, true)
        // Once the fields have their texts.
        Qt.callLater(begin)
    }
    Component.onDestruction: toe()
    // Closed: out of the tree and off the screen at once, the focus back where it was. The
    // items stay until the next dialog opens, since a screen reader may still ask about the
    // row that had the focus as it speaks the next control.
    property bool gesluit: false
    function toe() {
        if (gesluit)
            return
        gesluit = true
        Toegang.verberg(root, true)
        Toegang.modaal(root, false)
        if (vorigeFokus)
            vorigeFokus.forceActiveFocus(Qt.OtherFocusReason)
        vorigeFokus = null
        // With nowhere to go back to, the focus still leaves the hidden dialog.
        if (activeFocus)
            focus = false
        visible = false
        enabled = false
    }
    Connections {
        target: LeerDialoog
        function onVeranderd() {
            if (!LeerDialoog.oop)
                root.toe()
        }
    }

    Keys.onEscapePressed: (e) => {
        e.accepted = true
        if (LeerDialoog.vervang !== "")
            LeerDialoog.vervangNee()
        else
            LeerDialoog.kanselleer()
    }

    // The window under the dialog takes no input.
    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wiel) => { wiel.accepted = true }
        }
    }

    Rectangle {
        id: vel
        objectName: "leerVel"
        anchors.centerIn: parent
        width: Math.min(560, parent.width - 24)
        height: Math.min(720, parent.height - 24)
        radius: 22
        color: Kleur.strokie
        MouseArea {
            anchors.fill: parent
        }

        Titel {
            id: titel
            objectName: "leerTitel"
            x: 20
            y: 18
            width: vel.width - 40
            text: LeerDialoog.titel
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // The folders from the root down, each whole: a deep path takes more lines.
        Flow {
            id: pad
            objectName: "leerPad"
            x: 12
            anchors.top: titel.bottom
            anchors.topMargin: 8
            width: vel.width - 24

            Repeater {
                model: LeerDialoog.dele
                Row {
                    id: deel
                    required property int index
                    required property string modelData
                    Byskrif {
                        visible: deel.index > 1
                        anchors.verticalCenter: parent.verticalCenter
                        text: "›"
                        font.pixelSize: Kit.sp(14)
                        Accessible.ignored: true
                    }
                    TeksKnoppie {
                        objectName: "leerDeel" + deel.index
                        teks: deel.modelData
                        kleur: deel.index === LeerDialoog.dele.length - 1 ? Kleur.ink : Kleur.grys
                        vet: deel.index === LeerDialoog.dele.length - 1
                        leftPadding: 8
                        rightPadding: 8
                        // A name longer than the bar wraps.
                        width: Math.min(implicitWidth, pad.width - 16)
                        onClicked: LeerDialoog.gaanNaDeel(deel.index)
                    }
                }
            }
        }

        Teks {
            id: fout
            objectName: "leerFout"
            x: 20
            anchors.top: pad.bottom
            width: vel.width - 40
            height: visible ? implicitHeight : 0
            visible: LeerDialoog.fout !== ""
            text: LeerDialoog.fout
            color: Kleur.tamatie
            font.pixelSize: Kit.sp(13)
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        Rectangle {
            id: lysRaam
            x: 12
            anchors.top: fout.bottom
            anchors.topMargin: 6
            anchors.bottom: onder.top
            anchors.bottomMargin: 12
            width: vel.width - 24
            radius: 14
            color: Kleur.papier
            border.width: lys.activeFocus ? 2 : 1
            border.color: lys.activeFocus ? Kleur.tamatie : Kleur.lyn
            clip: true

            ListView {
                id: lys
                objectName: "leerLys"
                anchors.fill: parent
                anchors.margins: 4
                model: LeerDialoog.lys
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                keyNavigationEnabled: false
                Accessible.role: Accessible.List
                Accessible.name: LeerDialoog.gids

                Keys.onUpPressed: root.skuif(-1)
                Keys.onDownPressed: root.skuif(1)
                Keys.onReturnPressed: LeerDialoog.aktiveer(LeerDialoog.gekies)
                Keys.onEnterPressed: LeerDialoog.aktiveer(LeerDialoog.gekies)
                Keys.onPressed: (e) => {
                    if (e.key === Qt.Key_Backspace) {
                        e.accepted = true
                        LeerDialoog.gaanOp()
                    }
                }

                delegate: Drukknop {
                    id: ry
                    required property int index
                    required property string naam
                    required property bool isGids
                    required property string besonderhede
                    readonly property bool gemerk: index === LeerDialoog.gekies

                    objectName: "leer:" + naam
                    width: lys.width
                    height: Math.max(48, inhoud.implicitHeight + 14)
                    activeFocusOnTab: false
                    Accessible.role: Accessible.ListItem
                    Accessible.name: (isGids ? Kit.tr("Gids ", "Folder ") : "") + naam
                                     + (besonderhede !== "" ? ", " + besonderhede : "")
                    Accessible.selectable: true
                    Accessible.selected: gemerk
                    // Enter takes the row with the focus, highlighted or not yet.
                    Keys.onReturnPressed: LeerDialoog.aktiveer(ry.index)
                    Keys.onEnterPressed: LeerDialoog.aktiveer(ry.index)
                    onClicked: {
                        if (ry.isGids || ry.gemerk)
                            LeerDialoog.aktiveer(ry.index)
                        else
                            LeerDialoog.merk(ry.index)
                    }

                    background: Rectangle {
                        radius: 10
                        color: ry.gemerk ? Kleur.tamatieSag : "transparent"
                    }
                    contentItem: Item {
                        Text {
                            id: ikoon
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: ry.isGids ? "📁" : "📄"
                            textFormat: Text.PlainText
                            font.pixelSize: Kit.sp(18)
                            Accessible.ignored: true
                        }
                        Column {
                            id: inhoud
                            x: ikoon.x + ikoon.width + 10
                            width: parent.width - x - 10
                            anchors.verticalCenter: parent.verticalCenter
                            Teks {
                                width: parent.width
                                text: ry.naam
                                wrapMode: Text.NoWrap
                                elide: Text.ElideMiddle
                                font.weight: ry.gemerk ? Font.DemiBold : Font.Normal
                                Accessible.ignored: true
                            }
                            Byskrif {
                                visible: ry.besonderhede !== ""
                                width: parent.width
                                text: ry.besonderhede
                                wrapMode: Text.NoWrap
                                elide: Text.ElideRight
                                font.pixelSize: Kit.sp(12)
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
            Byskrif {
                objectName: "leerLeeg"
                visible: lys.count === 0
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                text: Kit.tr("Niks hier nie.", "Nothing here.")
                font.pixelSize: Kit.sp(14)
            }
        }

        Column {
            id: onder
            x: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            width: vel.width - 40
            spacing: 8

            Teks {
                visible: LeerDialoog.stoor
                text: Kit.tr("Lêernaam", "File name")
                font.pixelSize: Kit.sp(14)
                font.weight: Font.DemiBold
            }
            Veld {
                id: naamVeld
                objectName: "leerNaam"
                visible: LeerDialoog.stoor
                width: parent.width
                waarde: LeerDialoog.naam
                plekhouer: Kit.tr("Lêernaam", "File name")
                etiket: Kit.tr("Lêernaam", "File name")
                onChange: (teks) => LeerDialoog.stelNaam(teks)
                onKlaar: LeerDialoog.aanvaar()
            }
            Byskrif {
                objectName: "leerFilter"
                width: parent.width
                text: LeerDialoog.filterTeks
                font.pixelSize: Kit.sp(12)
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TeksKnoppie {
                    objectName: "leerKanselleer"
                    anchors.verticalCenter: parent.verticalCenter
                    teks: Kit.tr("Kanselleer", "Cancel")
                    onClicked: LeerDialoog.kanselleer()
                }
                Knoppie {
                    objectName: "leerAanvaar"
                    width: implicitWidth
                    hoogte: 44
                    teks: LeerDialoog.aanvaarTeks
                    styl: KnoppieStyl.Tamatie
                    aan: LeerDialoog.kanAanvaar
                    onClicked: LeerDialoog.aanvaar()
                }
            }
        }
    }

    BevestigDialoog {
        objectName: "leerVervang"
        visible: LeerDialoog.vervang !== ""
        titel: Kit.tr("Vervang “", "Replace “") + LeerDialoog.vervang + "”?"
        teks: Kit.tr("Daar is reeds 'n lêer met dié naam in hierdie gids. As jy dit vervang, gaan wat daarin is verlore.",
                     "A file with that name is already in this folder. Replacing it loses what is in it.")
        bevestig: Kit.tr("Vervang", "Replace")
        onBevestigd: LeerDialoog.vervangJa()
        onKanselleer: LeerDialoog.vervangNee()
    }
}
