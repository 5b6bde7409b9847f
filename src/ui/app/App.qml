import QtQuick
import QtQuick.Window
import Brenvala

// The root screen: the route on show with its transition, the app-level dialogs, the
// undo strip and the tour. All decisions are the shell's (`beheer` and `toestand`);
// which screen a route shows, and its model, come from the route table `skerms`. This
// file only lays them out.
BrenvalaTheme {
    id: app

    required property AppBeheer beheer
    required property AppToestand toestand
    required property SkermTabel skerms
    // Slots filled by the screens that come later (the tour and the release notes).
    property Component toer: null
    property Component watsNuut: null

    // The kit's undo offer on show (an Ongedaan), or null.
    property QtObject ongedaan: null

    donker: beheer ? Kit.isDonker(({ "STELSEL": TemaKeuse.STELSEL, "LIG": TemaKeuse.LIG, "DONKER": TemaKeuse.DONKER })[beheer.tema])
                   : Kit.isDonker(TemaKeuse.STELSEL)

    // The app-level dialogs' conditions, in the order they stack (a later one lies above).
    readonly property bool foutverslagOop: beheer !== null && beheer.foutverslagOop
    readonly property bool voorstelOop: beheer !== null && beheer.voorstelOop
    readonly property bool betaalOop: beheer !== null && beheer.betaalOop
    readonly property bool merkBetaalOop: beheer !== null && beheer.merkBetaalOop
    readonly property bool opdateringOop: beheer !== null && beheer.opdateringOop
    readonly property bool dialoogOop: foutverslagOop || voorstelOop || betaalOop || merkBetaalOop || opdateringOop
                                       || (beheer !== null && beheer.watsNuutOop && app.watsNuut !== null)

    function terug() {
        if (beheer && beheer.terugMoontlik && !dialoogOop)
            beheer.terug()
    }

    Component.onCompleted: volgVenster()
    function volgVenster() {
        if (toestand && Window.window)
            toestand.voorgrond = Window.window.visibility !== Window.Hidden && Window.window.visibility !== Window.Minimized
    }
    Connections {
        target: app.Window.window
        ignoreUnknownSignals: true
        function onVisibilityChanged() { app.volgVenster() }
    }

    Rectangle {
        id: wortel
        objectName: "wortel"
        anchors.fill: parent
        color: Kleur.papier
        focus: true
        Accessible.ignored: app.toestand !== null && app.toestand.toer

        Keys.onEscapePressed: (e) => { e.accepted = app.beheer !== null && app.beheer.terugMoontlik; app.terug() }
        Keys.onBackPressed: (e) => { e.accepted = app.beheer !== null && app.beheer.terugMoontlik; app.terug() }

        // The route content: one page per route on show, old and new side by side while
        // a transition runs.
        Item {
            id: inhoud
            objectName: "inhoud"
            anchors.fill: parent

            property Item huidige: null
            property int vorigeLengte: 1
            property int bo: 0
            // One page per route string on the stack, kept while the string is on it, so a
            // screen lower in the stack comes back as it was.
            property var bladsye: ({})

            function wys() {
                if (!app.beheer)
                    return
                const stapel = app.beheer.stapel
                const roete = app.beheer.roete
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
                nuut.kom(vorentoe, oud !== null, ++bo)
                if (oud) {
                    const bly = stapel.includes(oud.roete)
                    if (!bly)
                        delete bladsye[oud.roete]
                    oud.gaanWeg(vorentoe, bly)
                }
            }

            Connections {
                target: app.beheer
                function onStapelChanged() { inhoud.wys() }
            }
            Component.onCompleted: wys()
        }

        // Screens offer an undo through LocalOngedaan; the shell's own offers come from beheer.
        Connections {
            target: LocalOngedaan
            function onAangebied(o) { app.ongedaan = o }
        }
        Connections {
            target: app.beheer
            function onOngedaanChanged() {
                if (app.beheer.ongedaanId !== 0)
                    LocalOngedaan.bied(app.beheer.ongedaanTeks, function () { app.beheer.ongedaanUitvoer() })
            }
        }
        OngedaanStrook {
            objectName: "ongedaanStrook"
            ongedaan: app.ongedaan
            onSluit: {
                app.ongedaan = null
                if (app.beheer)
                    app.beheer.sluitOngedaan()
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.BackButton
            onClicked: app.terug()
        }
    }

    Loader {
        objectName: "toer"
        anchors.fill: parent
        active: app.toestand !== null && app.toestand.toer && app.toer !== null
        sourceComponent: app.toer
        onLoaded: if (item.klaar) item.klaar.connect(() => app.beheer.toerKlaar())
    }

    Component {
        id: blad
        Item {
            id: bladItem
            property string roete
            property bool weg: false
            property bool hou: false
            property bool animeer: false
            width: inhoud.width
            height: inhoud.height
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
                animeer = true
                x = 0
                opacity = 1
            }
            function gaanWeg(vorentoe, bly) {
                weg = true
                hou = bly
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
                    if (bladItem.hou)
                        bladItem.visible = false
                    else
                        bladItem.destroy()
                }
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
                    const bron = app.beheer.vertoonbaar(r) ? app.skerms.bron(r) : ""
                    if (bron.toString() === "")
                        leeg = true
                    else
                        setSource(bron, { model: app.skerms.maakModel(r, bladItem) })
                }
            }
            function terugval() {
                if (!weg && app.beheer && app.beheer.roete === roete)
                    Qt.callLater(() => { if (app.beheer.roete === bladItem.roete) app.beheer.tuisNa([]) })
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
        objectName: "dialoe"
        anchors.fill: parent
        readonly property bool nodig: app.foutverslagOop || app.voorstelOop || app.betaalOop || app.merkBetaalOop
                                      || app.opdateringOop
        function laai() {
            if (nodig && source.toString() === "")
                setSource(Qt.resolvedUrl("AppDialoe.qml"), { app: app })
        }
        onNodigChanged: laai()
        Component.onCompleted: laai()
    }
    Loader {
        objectName: "watsNuut"
        active: app.beheer !== null && app.beheer.watsNuutOop && app.watsNuut !== null
        sourceComponent: app.watsNuut
        onLoaded: if (item.klaar) item.klaar.connect(() => app.beheer.watsNuutKlaar())
    }
}
