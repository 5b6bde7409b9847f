import QtQuick
import QtQuick.Window
import Brenvala

// The root screen: the route on show with its transition, the app-level dialogs, the
// undo strip and the tour. All decisions are the shell's (`beheer`, an AppBeheer, and
// `toestand`, its AppToestand); this file only lays them out.
BrenvalaTheme {
    id: app

    property QtObject beheer
    property QtObject toestand
    // Slots filled by the screens that come later (the tour and the release notes).
    property Component toer: null
    property Component watsNuut: null

    // Route kind → screen. A route whose screen has not landed is listed with null and
    // shows the fallback; wiring a screen is a line here, its Component below and its
    // signals in bind(). The screens are known when App is compiled, so they load with it.
    readonly property var skerms: ({
        "tip": tipSkerm,
        "instellings": null,
        "privaatheid": null,
        "oor": null,
        "lisensies": null,
        "profiel": null,
        "skandeer": null,
        "tafel": null,
        "vinnig-kies": null,
        "qr-rekening": null,
        "skandeer-keuse": null,
        "kies-vir:": null,
        "uitslag": null,
        "afgehandel:": null,
        "geskiedenis": null,
        "geskiedenis:": null,
        "kies-naam": null,
        "sluitaan": null,
        "skandeer-rekening": null,
        "gas-kies": null,
        "gas-stuur": null
    })
    Component {
        id: tipSkerm
        TipScreen {}
    }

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

    // The screen a route shows, with its values bound and its signals sent to the shell.
    function bind(soort, item) {
        const b = beheer
        switch (soort) {
        case "tip":
            item.btw = Qt.binding(() => ({ bp: b.btwBp, ingesluit: b.btwIngesluit }))
            item.modus = Qt.binding(() => b.modus)
            item.uitleg = Qt.binding(() => b.tuisUitleg)
            item.tafel = Qt.binding(() => b.tafelStatus)
            item.instellings.connect(() => b.push("instellings"))
            item.geskiedenis.connect(() => b.push("geskiedenis"))
            item.gasheer.connect(() => b.gasheer())
            item.sluitAan.connect(() => b.sluitAan())
            item.btwIngesluit.connect((i) => b.btwIngesluitGekies(i))
            item.modusGekies.connect((m) => b.modusGekies(m))
            item.gooiWeg.connect(() => b.gooiWeg())
            item.verlaat.connect(() => b.verlaat())
            item.uitlegGekies.connect((u) => b.uitlegGekies(u))
            break
        }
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
            readonly property string soort: app.beheer ? app.beheer.roeteSoort() : ""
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

            Loader {
                id: skerm
                objectName: "skerm:" + bladItem.roete
                anchors.fill: parent
                readonly property Component komponent: bladItem.soort !== "" ? (app.skerms[bladItem.soort] || null) : null
                sourceComponent: komponent
                onLoaded: app.bind(bladItem.soort, item)
                onStatusChanged: if (status === Loader.Error) bladItem.terugval()
            }
            function terugval() {
                if (!weg && app.beheer && app.beheer.roete === roete)
                    Qt.callLater(() => { if (app.beheer.roete === bladItem.roete) app.beheer.tuisNa([]) })
            }
            // A route without a screen yet takes the fallback: home.
            Timer {
                running: skerm.komponent === null && !bladItem.weg
                interval: 0
                onTriggered: bladItem.terugval()
            }
        }
    }

    // --- app-level dialogs, each created only while its condition holds; a dialog
    // opened later lies above the earlier ones, so `bo` follows the later conditions.
    Loader {
        active: app.foutverslagOop
        sourceComponent: AppDialoog {
            objectName: "foutverslag"
            visible: true
            bo: !app.voorstelOop && !app.betaalOop && !app.merkBetaalOop && !app.opdateringOop
            titel: Kit.tr("Foutverslag", "Error report")
            bevestig: Kit.tr("Stuur verslag", "Send report")
            afwys: Kit.tr("Nee dankie", "No thanks")
            onBevestigd: app.beheer.foutverslagStuur()
            onAfgewys: app.beheer.foutverslagNee()
            onWeg: app.beheer.foutverslagWeg()
        }
    }
    Loader {
        objectName: "watsNuut"
        active: app.beheer !== null && app.beheer.watsNuutOop && app.watsNuut !== null
        sourceComponent: app.watsNuut
        onLoaded: if (item.klaar) item.klaar.connect(() => app.beheer.watsNuutKlaar())
    }
    Loader {
        active: app.voorstelOop
        sourceComponent: AppDialoog {
            objectName: "voorstel"
            visible: true
            bo: !app.betaalOop && !app.merkBetaalOop && !app.opdateringOop
            titel: app.beheer ? app.beheer.voorstelTitel : ""
            teks: app.beheer ? app.beheer.voorstelTeks : ""
            bevestig: Kit.tr("Maak oop", "Open")
            afwys: Kit.tr("Nie nou nie", "Not now")
            onBevestigd: app.beheer.voorstelMaakOop()
            onAfgewys: app.beheer.voorstelNieNou()
            onWeg: app.beheer.voorstelNieNou()
        }
    }
    Loader {
        active: app.betaalOop
        sourceComponent: AppDialoog {
            objectName: "betaal"
            visible: true
            bo: !app.merkBetaalOop && !app.opdateringOop
            titel: Kit.tr("⚠️ Ander betaalbesonderhede", "⚠️ Different payment details")
            bevestig: Kit.tr("Hou die vorige", "Keep the previous")
            afwys: Kit.tr("Die nuwes is reg", "The new ones are right")
            onBevestigd: app.beheer.betaalHouVorige()
            onAfgewys: app.beheer.betaalNuwesReg()
            onWeg: app.beheer.betaalWeg()

            Flickable {
                width: parent ? parent.width : 0
                height: Math.min(lyne.implicitHeight, 320)
                contentHeight: lyne.implicitHeight
                clip: true
                Column {
                    id: lyne
                    width: parent.width
                    Text {
                        width: parent.width
                        text: app.beheer ? app.beheer.betaalWaarskuwing : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Kleur.ink
                        font.pixelSize: Kit.sp(14)
                    }
                    Text {
                        text: Kit.tr("\nVroeër:", "\nBefore:")
                        textFormat: Text.PlainText
                        color: Kleur.grys
                        font.weight: Font.Bold
                        font.pixelSize: Kit.sp(14)
                    }
                    Repeater {
                        model: app.beheer ? app.beheer.betaalVroeer : []
                        Text {
                            required property string modelData
                            text: modelData
                            textFormat: Text.PlainText
                            color: Kleur.ink
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: Kit.sp(14)
                        }
                    }
                    Text {
                        text: Kit.tr("\nIn hierdie boodskap:", "\nIn this message:")
                        textFormat: Text.PlainText
                        color: Kleur.grys
                        font.weight: Font.Bold
                        font.pixelSize: Kit.sp(14)
                    }
                    Repeater {
                        model: app.beheer ? app.beheer.betaalNuut : []
                        Text {
                            required property string modelData
                            text: modelData
                            textFormat: Text.PlainText
                            color: Kleur.tamatie
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: Kit.sp(14)
                        }
                    }
                }
            }
        }
    }
    Loader {
        active: app.merkBetaalOop
        sourceComponent: AppDialoog {
            objectName: "merkBetaal"
            visible: true
            bo: !app.opdateringOop
            titel: Kit.tr("Merk as betaal?", "Mark as paid?")
            teks: app.beheer ? app.beheer.merkBetaalTeks : ""
            bevestig: Kit.tr("Merk as betaal", "Mark as paid")
            afwys: Kit.tr("Nie nou nie", "Not now")
            onBevestigd: app.beheer.merkAsBetaal()
            onAfgewys: app.beheer.merkNieNou()
            onWeg: app.beheer.merkNieNou()
        }
    }
    Loader {
        active: app.opdateringOop
        sourceComponent: AppDialoog {
            objectName: "opdatering"
            visible: true
            titel: app.beheer ? app.beheer.opdateringTitel : ""
            teks: app.beheer ? app.beheer.opdateringTeks : ""
            bevestig: Kit.tr("Laai af", "Download")
            afwys: "Later"
            onBevestigd: app.beheer.opdateringLaaiAf()
            onAfgewys: app.beheer.opdateringLater()
            onWeg: app.beheer.opdateringLater()
        }
    }
}
