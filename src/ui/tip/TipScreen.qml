import QtQuick
import Brenvala

// The private-mode home screen: header, mode switch, the bill, tip and people
// sections, the receipt and the share button. Its state lives in `model`; everything
// that leaves the screen goes out through the signals.
Rectangle {
    id: root

    // The screen's state and what leaves it; made by the route table.
    required property TipModel model
    // Filled in by the layouts when they exist. The components read the ids outside them.
    // qmllint disable unqualified
    property Component modusSkakelaar: Component {
        ModusSkakelaar {
            id: modusSkakelaar
            objectName: "modusSkakelaar"
            modus: root.model.modus
            onGekies: (m) => {
                // The switch may give way to another layout's: its tab keeps the focus.
                const terug = modusSkakelaar.hetFokus
                root.model.kiesModus(m)
                // From the screen, as this switch may be gone by then.
                if (terug)
                    modusLater.restart()
            }
            onVisibleChanged: if (visible) root.modusItem = modusSkakelaar
            Component.onCompleted: if (visible) root.modusItem = modusSkakelaar
        }
    }
    property Component tafelHub: Component {
        TafelHub {
            objectName: "tafelHub"
            hub: root.model.hub
        }
    }
    property Component uitlegKnoppie: Component {
        UitlegKnoppie {
            id: uitlegKnoppie
            uitleg: root.model.uitleg
            onKies: (u) => root.model.kiesUitleg(u)
            onVisibleChanged: if (visible) root.uitlegItem = uitlegKnoppie
            Component.onCompleted: if (visible) root.uitlegItem = uitlegKnoppie
        }
    }
    property Component privaatUitleg: Component {
        PrivaatUitleg {
            model: root.model
            uitlegKnoppie: root.uitlegKnoppie
            modusSkakelaar: root.modusSkakelaar
        }
    }
    // qmllint enable unqualified

    // The mode switch and the layout button on show (each layout has its own).
    property ModusSkakelaar modusItem: null
    property UitlegKnoppie uitlegItem: null
    // Where the focus goes as the screen opens: the calculator's keypad, which takes the
    // keyboard, or else the first control.
    readonly property Item eersteFokus: root.eieUitleg && eie.item ? (eie.item as PrivaatUitleg).eersteFokus : null

    function fokusModus(): void {
        if (root.modusItem)
            root.modusItem.fokus()
    }

    readonly property bool privaat: root.model.modus === Modus.PRIVAAT
    // The compact (1) and calculator (2) layouts have bodies of their own.
    readonly property bool eieUitleg: privaat && (root.model.uitleg === Uitleg.KOMPAK || root.model.uitleg === Uitleg.SAKREKENAAR) && privaatUitleg !== null

    color: Kleur.papier

    Connections {
        target: root.model
        // The on-screen keyboard goes away; the focus stays where it is, which is where a
        // keyboard or a screen reader works from.
        function onMaakFokusSkoon() {
            Sleutelbord.versteek()
        }
        // A layout picked from the menu: the focus to the new layout's keypad or layout
        // button, once the menu has handed it back to a button that may have gone.
        function onUitlegChanged() {
            uitlegLater.restart()
        }
    }
    Timer {
        id: uitlegLater
        interval: 0
        onTriggered: Toegang.gee(root.eersteFokus ? root.eersteFokus : root.uitlegItem)
    }
    Timer {
        id: modusLater
        interval: 0
        onTriggered: root.fokusModus()
    }

    // Holds the focus while no control of the screen has it, so that keys still reach it.
    Item {
        id: fokusVanger
        objectName: "fokusVanger"
        focus: true
    }

    // Keys no control took go to the calculator while it shows.
    Keys.forwardTo: (eie.item as PrivaatUitleg) && (eie.item as PrivaatUitleg).sleutels
        ? [(eie.item as PrivaatUitleg).sleutels] : []

    Loader {
        id: eie
        anchors.fill: parent
        active: root.eieUitleg
        sourceComponent: root.privaatUitleg
    }

    Flickable {
        id: blad
        objectName: "blad"
        visible: !root.eieUitleg
        Component.onCompleted: Toegang.volgBlad(blad)
        anchors.fill: parent
        anchors.bottomMargin: Sleutelbord.hoogte
        contentWidth: width
        contentHeight: kolom.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: kolom
            width: Kit.kolomWydte(blad.width, 22)
            x: (blad.width - width) / 2
            spacing: 0

            Item { width: 1; height: 18 }
            Header {
                objectName: "kop"
                width: parent.width
                metBeginOor: root.model.modus !== Modus.TAFEL
                uitlegKnoppie: root.privaat ? root.uitlegKnoppie : null
                onInstellings: root.model.instellings()
                onGeskiedenis: root.model.geskiedenis()
                onBeginOor: root.model.beginOor()
            }
            Item { width: 1; height: 26 }
            Loader {
                width: parent.width
                active: root.modusSkakelaar !== null
                visible: active
                sourceComponent: root.modusSkakelaar
            }
            Item { width: 1; height: 26; visible: root.modusSkakelaar !== null }

            Loader {
                width: parent.width
                active: !root.privaat && root.tafelHub !== null
                visible: active
                sourceComponent: root.tafelHub
            }

            Column {
                objectName: "privaat"
                visible: root.privaat
                width: parent.width
                spacing: 0

                SectionLabel {
                    width: parent.width
                    nommer: "1"
                    teks: Kit.tr("Wat staan op die rekening?", "What's on the bill?")
                }
                Item { width: 1; height: 10 }
                BillField {
                    objectName: "rekening"
                    width: parent.width
                    waarde: root.model.rekening
                    onChange: (teks) => root.model.rekening = teks
                    onKlaar: root.model.klaar()
                }
                Item { width: 1; height: 10 }
                BtwSkakelaar {
                    objectName: "btw"
                    width: parent.width
                    bp: root.model.btwBp
                    ingesluit: root.model.btwIngesluit
                    onIngesluitGekies: (ingesluit) => root.model.btwIngesluitGekies(ingesluit)
                }
                Item { width: 1; height: 28 }
                SectionLabel {
                    width: parent.width
                    nommer: "2"
                    teks: Kit.tr("Hoeveel brenvala?", "How much tip?")
                }
                Item { width: 1; height: 12 }
                TipKeuse {
                    objectName: "tipKeuse"
                    width: parent.width
                    tip: root.model.tip
                    tipStap: root.model.tipStap
                    skuifMaks: root.model.skuifMaks
                    onVooraf: (bp) => root.model.kiesVooraf(bp)
                    onSkuif: (posisie) => root.model.skuif(posisie)
                }
                Item { width: 1; height: 28 }
                SectionLabel {
                    width: parent.width
                    nommer: "3"
                    teks: Kit.tr("Hoeveel mense deel?", "How many people are sharing?")
                }
                Item { width: 1; height: 12 }
                PeopleStepper {
                    objectName: "mense"
                    width: parent.width
                    mense: root.model.mense
                    min: root.model.menseMin
                    maks: root.model.menseMaks
                    onGevra: (n) => root.model.stelMense(n)
                }
                Item { width: 1; height: 22 }
                Teks {
                    width: parent.width
                    text: Kit.tr("Rond elkeen se deel op na die naaste", "Round each share up to the nearest")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                Item { width: 1; height: 10 }
                RoundSelector {
                    objectName: "rond"
                    width: parent.width
                    rond: root.model.rond
                    onGekies: (r) => root.model.kiesRond(r)
                }
                Item { width: 1; height: 30 }
                // The receipt and the share button lie below the first screenful: they
                // are built once the window has drawn this screen, in a place kept for
                // them, whose top shows the paper meanwhile.
                Item {
                    width: parent.width
                    height: onder.item ? onder.implicitHeight : 420
                    Rectangle {
                        visible: !onder.item
                        width: parent.width
                        height: parent.height - 76
                        // The paper's corners (see Receipt) drawn as arcs.
                        radius: 34 / (Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1)
                        color: Kleur.strokie
                    }
                    Loader {
                        id: onder
                        objectName: "onder"
                        width: parent.width
                        active: naRaam.klaar
                        // qmllint disable unqualified
                        sourceComponent: Component {
                            TipOnder {
                                model: root.model
                            }
                        }
                        // qmllint enable unqualified
                    }
                    NaRaam {
                        id: naRaam
                    }
                }
            }
            Item { width: 1; height: 32 }
        }
    }
}
