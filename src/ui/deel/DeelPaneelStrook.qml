import QtQuick
import Brenvala
import QtQuick.Layouts

// The in-app share panel over the whole app: what is being shared, and the ways to
// hand it on. It shows while DeelPaneel has an offer open; every way out closes it.
// While open it holds the keyboard focus (Tab and Shift+Tab go round its buttons), and
// Esc or the mouse's back button closes it; the focus then goes back where it was.
// The screen under it (`onder`) takes no input and is out of reach of screen readers
// while it is open.
Item {
    id: root

    property DeelPaneel bron: DeelPaneel
    property Item onder: null
    property Item vorigeFokus: null
    property bool wasOop: false
    // The open sheet, which keeps Tab among its buttons.
    property var skerm: null

    // Takes the screen under the panel out of reach, or gives it back: out of the tree
    // before its controls are disabled, back once they are enabled, so that a reader
    // hears none of those changes.
    function blokkeer(onder, toe) {
        if (!onder)
            return
        if (toe)
            Toegang.verberg(onder, true)
        onder.enabled = !toe
        if (!toe)
            Toegang.verberg(onder, false)
    }

    function tabNa(van, vorentoe) {
        const n = skerm ? skerm.volgende(van, vorentoe) : null
        if (n)
            n.forceActiveFocus(vorentoe ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    anchors.fill: parent
    visible: bron.oop || LeerDialoog.oop

    // The app's own file dialog, while LeerDialoog asks for a file (where the desktop has
    // no chooser of its own); from its own file, loaded when first needed. A closed dialog
    // hides itself and stays until the next one opens: a screen reader may still ask about
    // the control that had the focus as it speaks the next one.
    Loader {
        id: leerLaai
        anchors.fill: parent
        z: 1
        active: false
        source: "LeerDialoogVenster.qml"
    }
    property bool leerWasOop: false
    function volgLeer() {
        if (LeerDialoog.oop === leerWasOop)
            return
        leerWasOop = LeerDialoog.oop
        if (leerWasOop) {
            leerLaai.active = false
            leerLaai.active = true
        }
    }
    Connections {
        target: LeerDialoog
        function onVeranderd() { root.volgLeer() }
    }
    Component.onCompleted: {
        volgLeer()
        volgBron()
    }
    FokusTerug {
        oop: LeerDialoog.oop
    }

    Connections {
        target: root.bron
        function onVeranderd() { root.volgBron() }
    }
    function volgBron() {
        if (root.bron.oop === root.wasOop)
            return
        root.wasOop = root.bron.oop
        if (root.bron.oop) {
            // Where the focus is, or was until a dialog that opened the panel closed.
            const f = Toegang.fokus()
            if (f && !root.binne(f))
                root.vorigeFokus = f
            root.blokkeer(root.onder, true)
            // A fresh sheet for the new offer; the one closed before goes now.
            skermLaai.active = false
            skermLaai.active = true
            return
        }
        // The closed sheet leaves the tree and the screen at once, but stays until the
        // next offer: a screen reader may still ask about the button that had the focus.
        if (root.skerm)
            Toegang.verberg(root.skerm, true)
        root.blokkeer(root.onder, false)
        const terug = root.vorigeFokus
        root.vorigeFokus = null
        if (terug)
            Toegang.gee(terug)
        if (root.skerm) {
            // With nowhere to go back to, the focus still leaves the hidden sheet.
            if (!terug && root.skerm.activeFocus)
                root.skerm.focus = false
            root.skerm.visible = false
            root.skerm.enabled = false
        }
    }
    onOnderChanged: blokkeer(onder, wasOop)
    Component.onDestruction: blokkeer(onder, false)

    // Whether `item` lies inside the panel.
    function binne(item) {
        for (let p = item; p; p = p.parent) {
            if (p === root)
                return true
        }
        return false
    }

    component PaneelKnoppie: Drukknop {
        id: knop
        property bool hoof: false
        Layout.fillWidth: true
        implicitHeight: Math.max(52, etiket.implicitHeight + 20)
        Accessible.role: Accessible.Button
        Accessible.name: text
        // The focused button receives Tab before anything around it.
        Keys.onTabPressed: (e) => {
            e.accepted = true
            root.tabNa(knop, true)
        }
        Keys.onBacktabPressed: (e) => {
            e.accepted = true
            root.tabNa(knop, false)
        }
        background: Rectangle {
            radius: 16
            color: knop.hoof ? Kleur.ink : "transparent"
            border.width: knop.hoof ? 0 : 1
            border.color: Kleur.lyn
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Kleur.ink
                opacity: knop.pressed ? 0.12 : 0
            }
        }
        contentItem: Teks {
            id: etiket
            text: knop.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: knop.hoof ? Kleur.papier : Kleur.ink
            font.pixelSize: Kit.sp(16)
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
    }

    Timer {
        id: beginTyd
        interval: 0
        onTriggered: if (root.skerm) root.skerm.begin()
    }

    // The sheet is made as an offer opens.
    // Qt 6.4's Loader cannot create a component bound to this file (pragma ComponentBehavior),
    // so the loaded content reads the ids outside it.
    // qmllint disable unqualified
    Loader {
        id: skermLaai
        anchors.fill: parent
        active: false
        // Once the layer shows: an item that is not visible takes no focus.
        onLoaded: beginTyd.start()
        sourceComponent: FocusScope {
            id: skerm
            focus: true
            Component.onCompleted: root.skerm = skerm
            Component.onDestruction: if (root.skerm === skerm) root.skerm = null

            // The first button of the sheet takes the focus.
            function begin() {
                forceActiveFocus(Qt.OtherFocusReason)
                const eerste = skerm.volgende(null, true)
                if (eerste)
                    eerste.forceActiveFocus(Qt.TabFocusReason)
            }
            // The next (or previous) control of the sheet after `van`, round at the ends.
            function volgende(van, vorentoe) {
                const knoppe = []
                for (const k of [kopieer, kopieerTeks, stoor, epos, sluit]) {
                    if (k.visible && k.enabled)
                        knoppe.push(k)
                }
                if (knoppe.length === 0)
                    return null
                const i = knoppe.indexOf(van)
                if (i < 0)
                    return vorentoe ? knoppe[0] : knoppe[knoppe.length - 1]
                return knoppe[(i + (vorentoe ? 1 : knoppe.length - 1)) % knoppe.length]
            }
            function fokusItem() {
                const w = root.Window.window
                return w ? w.activeFocusItem : null
            }

            Keys.onEscapePressed: (e) => {
                e.accepted = true
                root.bron.sluit()
            }
            Keys.onBackPressed: (e) => {
                e.accepted = true
                root.bron.sluit()
            }
            // Tab from anywhere else on the sheet goes to its buttons too.
            Keys.onTabPressed: (e) => {
                e.accepted = true
                root.tabNa(skerm.fokusItem(), true)
            }
            Keys.onBacktabPressed: (e) => {
                e.accepted = true
                root.tabNa(skerm.fokusItem(), false)
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.BackButton
                onClicked: root.bron.sluit()
            }

            Rectangle {
                objectName: "deelAgter"
                anchors.fill: parent
                color: "#80000000"
                TapHandler {
                    onTapped: root.bron.sluit()
                }
            }

            Rectangle {
                id: vel
                objectName: "deelVel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Math.min(kolom.implicitHeight + 44, root.height - 40)
                radius: 22
                color: Kleur.strokie
                // A dialog named by its title, which a screen reader says as the focus enters it.
                Accessible.role: Accessible.Dialog
                Accessible.name: root.bron.titel
                // Taps on the sheet stay on it.
                TapHandler {}


                ColumnLayout {
                    id: kolom
                    x: 22
                    y: 22
                    width: vel.width - 44
                    height: vel.height - 44
                    spacing: 12

                    Titel {
                        objectName: "deelTitel"
                        Layout.fillWidth: true
                        text: root.bron.titel
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    // The picture on offer, scaled down to fit: as much as half the window.
                    Image {
                        id: prent
                        objectName: "deelPrent"
                        visible: root.bron.isPrent
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: visible ? Math.max(260, root.height / 2) : 0
                        source: root.bron.isPrent ? root.bron.prentBron : ""
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        smooth: true
                        mipmap: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: root.bron.titel
                    }
                    Rectangle {
                        visible: !root.bron.isPrent
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: Math.min(voorskou.implicitHeight + 24, 260)
                        radius: 14
                        color: Kleur.papier
                        border.width: 1
                        border.color: Kleur.lyn
                        clip: true
                        Flickable {
                            anchors.fill: parent
                            anchors.margins: 12
                            contentWidth: width
                            contentHeight: voorskou.implicitHeight
                            boundsBehavior: Flickable.StopAtBounds
                            Bedrag {
                                id: voorskou
                                objectName: "deelVoorskou"
                                width: parent.width
                                text: root.bron.isLeer ? root.bron.leerNaam : root.bron.teks
                                wrapMode: Text.Wrap
                                font.pixelSize: Kit.sp(13)
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                    PaneelKnoppie {
                        id: kopieer
                        objectName: "deelKopieer"
                        visible: !root.bron.isLeer || root.bron.isPrent
                        hoof: true
                        text: root.bron.isPrent ? Kit.tr("Kopieer prent", "Copy picture") : Kit.tr("Kopieer", "Copy")
                        onClicked: root.bron.kopieer()
                    }
                    PaneelKnoppie {
                        id: kopieerTeks
                        objectName: "deelKopieerTeks"
                        visible: root.bron.isPrent && root.bron.teks.length > 0
                        text: Kit.tr("Kopieer teks", "Copy text")
                        onClicked: root.bron.kopieerTeks()
                    }
                    PaneelKnoppie {
                        id: stoor
                        objectName: "deelStoor"
                        hoof: root.bron.isLeer && !root.bron.isPrent
                        text: Kit.tr("Stoor as lêer", "Save as a file")
                        onClicked: root.bron.stoor()
                    }
                    PaneelKnoppie {
                        id: epos
                        objectName: "deelEpos"
                        visible: !root.bron.isLeer
                        text: Kit.tr("Stuur per e-pos", "Send by e-mail")
                        onClicked: root.bron.epos()
                    }
                    PaneelKnoppie {
                        id: sluit
                        objectName: "deelSluit"
                        text: Kit.tr("Maak toe", "Close")
                        onClicked: root.bron.sluit()
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
