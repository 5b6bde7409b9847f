pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Brenvala

// The root screen: the route on show with its transition, the app-level dialogs, the
// undo strip and the tour. All decisions are the shell's (the parts of `beheer`, and
// `toestand`); which screen a route shows, and its model, come from the route table
// `skerms`. This file only lays them out.
BrenvalaTheme {
    id: app

    required property AppBeheer beheer
    required property AppToestand toestand
    required property SkermTabel skerms
    // Slots filled by the screens that come later (the tour and the release notes).
    property Component toer: null
    property Component watsNuut: null

    // The kit's undo offer on show, or null.
    property Ongedaan ongedaan: null

    readonly property Navigasie navigasie: beheer.navigasie
    readonly property DialoogRy dialoe: beheer.dialoe

    donker: Kit.isDonker(app.beheer.instellings.tema)

    // A dialog is open: the back key is its own.
    readonly property bool dialoogOop: app.dialoe.bo !== DialoogRy.Geen || (app.dialoe.watsNuutOop && app.watsNuut !== null)

    // The one back action of Esc and the mouse's back button: an open dialog takes Esc
    // itself; otherwise the handler on top (the tour's, while it shows), then the route.
    function terug() {
        if (!app.dialoogOop)
            TerugStuurder.stuur()
    }
    TerugHanteerder {
        aktief: app.navigasie.terugMoontlik
        onTerug: app.navigasie.terug()
    }
    // The window's system parts follow the app's theme.
    StelselBalke {
        donker: app.donker
    }

    // The window names the screen on show: "Brenvala — " and its title.
    // qmllint disable type
    readonly property string skermTitel: inhoud.huidige ? inhoud.huidige.titel : ""
    // qmllint enable type
    readonly property string vensterTitel: skermTitel.length > 0 ? "Brenvala \u2014 " + skermTitel : "Brenvala"
    onVensterTitelChanged: stelTitel()
    function stelTitel() {
        if (app.Window.window)
            app.Window.window.title = app.vensterTitel
    }
    // The title of a screen: its frame's (the home screen has none: the app's name).
    function titelVan(item) {
        const ry = [item]
        while (ry.length > 0) {
            const it = ry.shift()
            if (typeof it.skermTitel === "string")
                return it.skermTitel
            for (let i = 0; i < it.children.length; ++i)
                ry.push(it.children[i])
        }
        return ""
    }
    // The keyboard focus to the screen on show: back where it was on a screen returned
    // to, else its first control.
    function fokusSkerm() {
        if (wortel.onderToer)
            toerLaai.fokus()
        else if (inhoud.huidige)
            // qmllint disable type
            inhoud.huidige.fokus()
            // qmllint enable type
    }
    // Once the bindings of the moment have settled (the screens enabled again after the tour).
    Timer {
        id: fokusLater
        interval: 0
        onTriggered: app.fokusSkerm()
    }

    Component.onCompleted: {
        volgVenster()
        stelTitel()
    }
    // Focus lost to the window itself (a closed popup hands it there, a control that had
    // it went) comes back to the screen on show, so that no key goes nowhere.
    readonly property Item fokusItem: app.Window.activeFocusItem
    // The screens' control that had the focus last while no tour showed: where the focus
    // goes back when a tour shown again closes.
    property Item fokusVoorToer: null
    onFokusItemChanged: {
        if (fokusItem && !app.toestand.toer && Toegang.isBinne(fokusItem, inhoud) && fokusItem !== inhoud)
            fokusVoorToer = fokusItem
        if (fokusItem === null || fokusItem === app.Window.contentItem) {
            fokusTerug.pogings = 0
            fokusTerug.restart()
        }
    }
    Timer {
        id: fokusTerug
        // A popup on its way out keeps the focus from going elsewhere: try again a few times.
        property int pogings: 0
        interval: pogings === 0 ? 0 : 100
        onTriggered: {
            if (app.fokusItem !== null && app.fokusItem !== app.Window.contentItem)
                return
            app.fokusSkerm()
            // A screen that takes none (its content off under the tour): the root keeps Esc working.
            if (app.fokusItem === null || app.fokusItem === app.Window.contentItem)
                wortel.forceActiveFocus()
            if ((app.fokusItem === null || app.fokusItem === app.Window.contentItem) && ++pogings < 10)
                restart()
        }
    }
    // Placed in its window: the title, and the focus on the first screen.
    readonly property var venster: app.Window.window
    onVensterChanged: {
        stelTitel()
        fokusLater.restart()
    }
    function volgVenster() {
        if (app.Window.window)
            app.toestand.voorgrond = app.Window.window.visibility !== Window.Hidden && app.Window.window.visibility !== Window.Minimized
    }
    Connections {
        target: app.Window.window
        ignoreUnknownSignals: true
        function onVisibilityChanged() { app.volgVenster() }
        // The window comes to the front: a screen reader hears where the focus is.
        function onActiveChanged() {
            if (app.Window.active)
                Toegang.meldFokus(app.Window.activeFocusItem)
        }
    }

    Rectangle {
        id: wortel
        objectName: "wortel"
        anchors.fill: parent
        color: Kleur.papier
        focus: true
        // Under the tour a screen reader finds nothing of the screens.
        readonly property bool onderToer: app.toestand.toer && app.toer !== null
        onOnderToerChanged: Toegang.verberg(wortel, onderToer)
        Component.onCompleted: if (onderToer) Toegang.verberg(wortel, true)

        Keys.onEscapePressed: (e) => { e.accepted = TerugStuurder.moontlik; app.terug() }
        Keys.onBackPressed: (e) => { e.accepted = TerugStuurder.moontlik; app.terug() }

        // The route content: one page per route on show, old and new side by side while
        // a transition runs.
        Item {
            id: inhoud
            objectName: "inhoud"
            anchors.fill: parent
            // Under the tour nothing takes the keyboard.
            enabled: !app.toestand.toer

            property Item huidige: null
            property int vorigeLengte: 1
            property int bo: 0
            // One page per route string on the stack, kept while the string is on it, so a
            // screen lower in the stack comes back as it was.
            property var bladsye: ({})

            function wys() {
                const stapel = app.navigasie.stapel
                const roete = app.navigasie.roete
                for (const r in bladsye) {
                    if (!stapel.includes(r) && bladsye[r] !== huidige) {
                        bladsye[r].destroy()
                        delete bladsye[r]
                    }
                }
                if (huidige && huidige.roete === roete) {
                    vorigeLengte = stapel.length
                    return
                }
                const vorentoe = stapel.length >= vorigeLengte
                vorigeLengte = stapel.length
                const oud = huidige
                let nuut = bladsye[roete]
                if (!nuut) {
                    nuut = blad.createObject(inhoud, { roete: roete })
                    bladsye[roete] = nuut
                }
                huidige = nuut
                // What has the focus on the page that goes, before the new one takes it.
                const fokusVan = oud && oud.hetFokus() ? oud.Window.activeFocusItem : null
                nuut.kom(vorentoe, oud !== null, ++bo)
                if (oud) {
                    const bly = stapel.includes(oud.roete)
                    if (!bly)
                        delete bladsye[oud.roete]
                    oud.gaanWeg(vorentoe, bly, fokusVan)
                }
            }

            Connections {
                target: app.navigasie
                function onStapelChanged() { inhoud.wys() }
            }
            // Under the first-run tour, which covers the window, the first page is built
            // once the tour's first frame is out.
            Component.onCompleted: if (!(app.toestand.toer && app.toer !== null)) wys()
            NaRaam {
                onGereed: if (inhoud.huidige === null) inhoud.wys()
            }
        }

        // Screens offer an undo through LocalOngedaan; the shell's own offers come from its part.
        Connections {
            target: LocalOngedaan
            function onAangebied(o) { app.ongedaan = o }
        }
        Connections {
            target: app.beheer.ongedaan
            function onOngedaanChanged() {
                if (app.beheer.ongedaan.id !== 0)
                    LocalOngedaan.bied(app.beheer.ongedaan.teks, function () { app.beheer.ongedaan.voerUit() })
            }
        }
        OngedaanStrook {
            objectName: "ongedaanStrook"
            enabled: !app.toestand.toer
            ongedaan: app.ongedaan
            onSluit: {
                app.ongedaan = null
                app.beheer.ongedaan.sluit()
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.BackButton
            onClicked: app.terug()
        }
    }

    Loader {
        id: toerLaai
        objectName: "toer"
        anchors.fill: parent
        active: app.toestand.toer && app.toer !== null
        sourceComponent: app.toer
        // The slot's screen is not known here: its `klaar` signal, when it has one.
        readonly property var skerm: item
        // The tour takes the keyboard while it shows and hands it back to the screens after.
        onLoaded: {
            if (skerm.klaar)
                skerm.klaar.connect(() => app.beheer.toer.klaar())
            fokus()
        }
        // Its first control, so that a screen reader says where the user is.
        function fokus() {
            if (!skerm)
                return
            skerm.forceActiveFocus()
            const eerste = skerm.nextItemInFocusChain(true)
            if (eerste)
                Toegang.stelFokus(eerste)
        }
        onActiveChanged: {
            if (!active) {
                // The screen gives the focus back to what had it before the tour (the tour
                // shown again), where it still shows; else it takes its first control.
                // qmllint disable type
                if (inhoud.huidige)
                    inhoud.huidige.vorigeFokus = app.fokusVoorToer
                // qmllint enable type
                wortel.forceActiveFocus()
                fokusLater.restart()
            }
        }
    }

    Component {
        id: blad
        Item {
            id: bladItem
            property string roete
            property bool weg: false
            property bool hou: false
            property bool animeer: false
            // What had the focus on this page when it went away.
            property Item vorigeFokus: null
            // Shown before, kept on the back stack while another screen showed.
            property bool terugGekom: false
            readonly property string titel: skerm.item ? app.titelVan(skerm.item) : ""
            width: inhoud.width
            height: inhoud.height
            // Each screen is a named pane: a screen reader says the screen's name as the
            // focus comes into it.
            Accessible.role: Accessible.Pane
            Accessible.name: titel.length > 0 ? titel : "Brenvala"
            Behavior on x { enabled: bladItem.animeer; SpringAnimation { spring: 20; damping: 1; epsilon: 1 } }
            Behavior on opacity { enabled: bladItem.animeer; SpringAnimation { spring: 20; damping: 1; epsilon: 0.01 } }

            // Forward: in from a quarter of the width to the right while fading in; back:
            // fade in, in place. The outgoing page fades, and slides out when going back.
            function kom(vorentoe, oorgang, z_) {
                klaarTyd.stop()
                weg = false
                animeer = false
                x = oorgang && vorentoe ? Math.trunc(width / 4) : 0
                opacity = oorgang ? 0 : 1
                z = z_
                visible = true
                Toegang.verberg(bladItem, false)
                animeer = true
                x = 0
                opacity = 1
                app.fokusSkerm()
            }
            function fokus() {
                // Given back once: later (the tour closed over it) the screen places it anew.
                const terug = vorigeFokus
                vorigeFokus = null
                if (terug && terug.visible && terug.enabled && binne(terug)) {
                    Toegang.stelFokus(terug)
                    // Back in view: hidden, the page's columns held none of their rows; laid
                    // out again first, innermost first, so that its place is the one drawn.
                    legUit(bladItem)
                    Kit.wysInBlad(terug)
                    return
                }
                // The screen may name where: back on it, where what had the focus has gone
                // (`terugFokus()`), or as it opens (`eersteFokus`); else its first control.
                const s = skerm.item
                let eie = null
                // qmllint disable type
                if (s && terugGekom && typeof s.terugFokus === "function")
                    eie = s.terugFokus()
                if (!eie && s && s.eersteFokus)
                    eie = s.eersteFokus
                // qmllint enable type
                if (eie && eie.visible && eie.enabled && binne(eie)) {
                    Toegang.stelFokus(eie)
                    return
                }
                const eerste = bladItem.nextItemInFocusChain(true)
                if (eerste && binne(eerste))
                    Toegang.stelFokus(eerste)
            }
            function legUit(item) {
                for (let i = 0; i < item.children.length; ++i)
                    legUit(item.children[i])
                item.ensurePolished()
            }
            function binne(item) {
                for (let i = item; i; i = i.parent) {
                    if (i === bladItem)
                        return true
                }
                return false
            }
            function gaanWeg(vorentoe, bly, fokus) {
                weg = true
                hou = bly
                terugGekom = bly
                vorigeFokus = fokus
                // Gone for a screen reader at once, while it fades for the eye.
                Toegang.verberg(bladItem, true)
                animeer = true
                if (!vorentoe)
                    x = Math.trunc(width / 4)
                opacity = 0
                klaarTyd.start()
            }
            Timer {
                id: klaarTyd
                interval: 600
                onTriggered: {
                    // Focus left on the page that goes, or lost with a button of it, returns
                    // to the root, so Esc and Tab keep working.
                    if (bladItem.hetFokus() || bladItem.Window.activeFocusItem === bladItem.Window.contentItem)
                        wortel.forceActiveFocus()
                    if (bladItem.hou)
                        bladItem.visible = false
                    else
                        bladItem.destroy()
                }
            }
            function hetFokus() {
                for (let i = bladItem.Window.activeFocusItem; i; i = i.parent) {
                    if (i === bladItem)
                        return true
                }
                return false
            }

            // The route's screen with the model made for this route; none: the fallback.
            Loader {
                id: skerm
                objectName: "skerm:" + bladItem.roete
                anchors.fill: parent
                property bool leeg: false
                onStatusChanged: if (status === Loader.Error) bladItem.terugval()
                Component.onCompleted: {
                    const r = bladItem.roete
                    const bron = app.navigasie.vertoonbaar(r) ? app.skerms.bron(r) : ""
                    if (bron.toString() === "")
                        leeg = true
                    else
                        setSource(bron, { model: app.skerms.maakModel(r, bladItem) })
                }
            }
            function terugval() {
                if (!bladItem.weg && app.navigasie.roete === bladItem.roete)
                    // qmllint disable type
                    Qt.callLater(() => { if (app.navigasie.roete === bladItem.roete) app.navigasie.tuisNa([]) })
                    // qmllint enable type
            }
            // A route without a screen yet takes the fallback: home.
            Timer {
                running: skerm.leeg && !bladItem.weg
                interval: 0
                onTriggered: bladItem.terugval()
            }
        }
    }

    // The app-level dialogs, each created only while its condition holds (AppDialoe).
    // They are built on the toolkit's popups, whose module the start does without: the
    // file is read when a dialog is first needed, and kept.
    Loader {
        id: dialoeLaai
        objectName: "dialoe"
        anchors.fill: parent
        readonly property bool nodig: app.dialoe.bo !== DialoogRy.Geen
        property bool gelaai: false
        function laai() {
            if (dialoeLaai.nodig && !dialoeLaai.gelaai) {
                dialoeLaai.gelaai = true
                dialoeLaai.setSource(Qt.resolvedUrl("AppDialoe.qml"), { dialoe: app.dialoe, antwoorde: app.beheer.antwoorde })
            }
        }
        onNodigChanged: laai()
        Component.onCompleted: laai()
    }
    Loader {
        objectName: "watsNuut"
        active: app.dialoe.watsNuutOop && app.watsNuut !== null
        sourceComponent: app.watsNuut
        readonly property var skerm: item
        onLoaded: if (skerm.klaar) skerm.klaar.connect(() => app.dialoe.watsNuutKlaar())
    }
}
