import QtQuick
import Brenvala

// The host's scan screen: the start panel, the reading panel or the draft's editor,
// with the discard button in the title bar and the total strip and send button pinned
// at the bottom. Its state lives in `model`.
SkermRaam {
    id: root

    // The screen's state and what leaves it; made by the route table.
    required property SkandeerModel model

    titel: Kit.tr("Die rekening", "The bill")
    onTerug: root.model.terug()

    // The focus, where a change of panel or of lines took away the control that had it:
    // while a photo is read, the back button (the one control then); once read, the first
    // line; with nothing read, the start panel's button it came from; after a line went or
    // was split, the line now in its place.
    property string beginKnop: ""
    property Item leesFokus: null
    property int fokusRy: -1
    // The editor's lines while it shows.
    property Repeater lyne: null
    readonly property Item fokusItem: Window.activeFocusItem
    onFokusItemChanged: {
        for (let i = 0; root.lyne && i < root.lyne.count; ++i) {
            if (Toegang.isBinne(root.fokusItem, root.lyne.itemAt(i)))
                root.fokusRy = i
        }
        if (root.fokusRy >= 0 && Toegang.fokusVerlore(root))
            lynLater.restart()
    }
    // Once the event is done: the lines and panels have settled.
    Timer {
        id: lynLater
        interval: 0
        onTriggered: root.fokusLyn()
    }
    Timer {
        id: paneelLater
        interval: 0
        onTriggered: root.fokusPaneel()
    }
    // The panel on show: its change signal also comes with every change of the lines,
    // which keep their own focus (a line removed hands it to the line in its place).
    property int paneel: -1
    Component.onCompleted: paneel = root.model.paneel
    Connections {
        target: root.model
        function onPaneelChanged() {
            if (root.model.paneel === root.paneel)
                return
            root.paneel = root.model.paneel
            root.fokusRy = -1
            paneelLater.restart()
        }
    }
    function fokusPaneel() {
        const verlore = Toegang.fokusVerlore(root)
        if (root.model.paneel === SkandeerModel.Lees) {
            if (verlore) {
                Toegang.stelFokus(root.terugKnop)
                root.leesFokus = root.terugKnop
            }
            return
        }
        const terug = verlore || (root.leesFokus !== null && root.fokusItem === root.leesFokus)
        root.leesFokus = null
        if (!terug)
            return
        if (root.model.paneel === SkandeerModel.Items && root.lyne && root.lyne.count > 0)
            (root.lyne.itemAt(0) as ItemRy).fokus()
        else if (root.model.paneel === SkandeerModel.Begin && begin.item)
            Toegang.stelFokus((begin.item as Begin).knop(root.beginKnop))
    }
    function fokusLyn() {
        if (!Toegang.fokusVerlore(root) || !root.lyne || root.lyne.count === 0 || root.fokusRy < 0)
            return
        (root.lyne.itemAt(Math.min(root.fokusRy, root.lyne.count - 1)) as ItemRy).fokus()
    }

    aksies: RondeIkoonKnoppie {
        objectName: "gooiWeg"
        visible: root.model.metVoet
        Accessible.name: Kit.tr("Gooi weg en begin skoon", "Discard and start fresh")
        onClicked: root.model.vraGooiWeg()
        Ikoon {
            naam: "delete"
            kleur: Kleur.tamatie
        }
    }

    voet: Column {
        objectName: "voet"
        visible: root.model.metVoet
        width: parent ? parent.width : 0
        spacing: 0

        Totaalstrook {
            som: root.model.somTeks
            waarskuwing: root.model.waarskuwing
        }
        Item { width: 1; height: 10 }
        Knoppie {
            objectName: "stuur"
            teks: root.model.stuurEtiket
            styl: KnoppieStyl.Tamatie
            aan: root.model.kanStuur
            onClicked: root.model.stuur()
        }
    }

    // Qt 6.4's Loader cannot create a component bound to this file (pragma ComponentBehavior),
    // so the loaded content reads the ids outside it.
    // qmllint disable unqualified
    Loader {
        active: root.model.toonGooiWeg
        sourceComponent: GooiRekeningWegDialoog {
            objectName: "skandeerGooiWegDialoog"
            gedeel: root.model.gesluit
            onGooiWeg: root.model.gooiWeg()
            onKanselleer: root.model.gooiWegKanselleer()
        }
    }

    Loader {
        width: parent.width
        active: root.model.paneel === SkandeerModel.Lees
        visible: active
        sourceComponent: Lees { objectName: "lees" }
    }
    Loader {
        id: begin
        width: parent.width
        active: root.model.paneel === SkandeerModel.Begin
        visible: active
        sourceComponent: Begin {
            objectName: "begin"
            onFoto: root.model.kamera()
            onGalery: root.model.galery()
            onTik: root.model.voegBy()
            onFokusKnopChanged: if (fokusKnop !== "") root.beginKnop = fokusKnop
        }
    }
    Loader {
        width: parent.width
        active: root.model.paneel === SkandeerModel.Items
        visible: active
        sourceComponent: Column {
            objectName: "redigeer"
            spacing: 0

            Etiket {
                teks: Kit.tr("Jou naam", "Your name")
            }
            Item { width: 1; height: 8 }
            Veld {
                objectName: "naam"
                width: parent.width
                waarde: root.model.naam
                plekhouer: Kit.tr("bv. Thandi", "e.g. Thandi")
                etiket: Kit.tr("Jou naam", "Your name")
                onChange: (teks) => root.model.stelNaam(teks)
            }
            Item { width: 1; height: 20 }
            Kaart {
                objectName: "geslote"
                visible: root.model.gesluit

                Teks {
                    width: parent.width
                    text: Kit.tr("Die tafel het reeds hierdie lys.", "The table already has this list.")
                    font.pixelSize: Kit.sp(16)
                    font.weight: Font.Bold
                }
                Item { width: 1; height: 4 }
                Byskrif {
                    width: parent.width
                    text: Kit.tr("As jy items verander, moet almal weer kies (keuses wat reeds ingekom het, val weg).",
                                 "If you change items, everyone has to pick again (picks already received are dropped).")
                }
                Item { width: 1; height: 10 }
                Knoppie {
                    objectName: "ontsluit"
                    teks: Kit.tr("Ontsluit en wysig", "Unlock and edit")
                    styl: KnoppieStyl.Lyn
                    hoogte: 46
                    onClicked: root.model.ontsluit()
                }
            }
            Item { width: 1; height: 16; visible: root.model.gesluit }
            Item {
                width: parent.width
                height: Math.max(opskrif.implicitHeight, weer.visible ? weer.implicitHeight : 0)

                Etiket {
                    id: opskrif
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (weer.visible ? weer.width : 0)
                    teks: root.model.itemsOpskrif
                }
                Skakel {
                    id: weer
                    objectName: "skandeerWeer"
                    visible: !root.model.gesluit
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.model.kamera()
                    contentItem: Teks {
                        text: Kit.tr("Skandeer weer", "Scan again")
                        wrapMode: Text.NoWrap
                        color: Kleur.tamatie
                        font.pixelSize: Kit.sp(13)
                        font.weight: Font.DemiBold
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
            Byskrif {
                width: parent.width
                text: Kit.tr("Kyk of alles reg gelees is. Tik op 'n naam of prys om dit reg te maak.",
                             "Check that everything was read correctly. Tap a name or price to fix it.")
            }
            Item { width: 1; height: 12 }
            Column {
                objectName: "lyne"
                width: parent.width
                spacing: 8

                Repeater {
                    id: lyneRep
                    model: root.model.items
                    Component.onCompleted: root.lyne = lyneRep
                    onItemRemoved: lynLater.restart()
                    onItemAdded: lynLater.restart()
                    delegate: ItemRy {
                        id: lyn
                        width: parent ? parent.width : 0
                        gesluit: root.model.gesluit
                        onNaamGetik: (teks) => root.model.stelItemNaam(lyn.key, teks)
                        onPrysGetik: (teks) => root.model.stelItemPrys(lyn.key, teks)
                        onVerwyder: root.model.verwyder(lyn.key)
                        onVerdeel: root.model.verdeel(lyn.key)
                        onStuksGekies: (n) => root.model.stelStuks(lyn.key, n)
                        onAlmalGewissel: root.model.wisselAlmal(lyn.key)
                    }
                }
            }
            Item { width: 1; height: 12; visible: !root.model.gesluit }
            Knoppie {
                objectName: "voegBy"
                visible: !root.model.gesluit
                teks: Kit.tr("+ Voeg item by", "+ Add item")
                styl: KnoppieStyl.Lyn
                hoogte: 48
                onClicked: root.model.voegBy()
            }
        }
    }
}
