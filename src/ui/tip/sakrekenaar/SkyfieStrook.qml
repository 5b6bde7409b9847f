pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The calculator's settings strip: the tip tile, the people box, the rounding tile and,
// with a VAT rate, the VAT tile. Items flow onto as many lines as the width needs, 6
// apart; the tiles of a line share what the people box leaves equally, and only a tile
// that needs more than its share takes its own width.
Item {
    id: root

    required property SakrekenaarModel model

    implicitHeight: hoogte
    property real hoogte: 50

    // A 44 square button of the people box; `sterk` fills it with the accent.
    component Klein: Drukknop {
        id: k
        property string teks
        property bool sterk: false
        implicitWidth: 44
        implicitHeight: 44
        rondheid: 12
        background: Rectangle {
            radius: 12
            color: !k.enabled ? Kleur.papier : k.sterk ? Kleur.ink : Kleur.papier
            border.width: 1
            border.color: Kleur.lyn
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Kleur.tamatie
                opacity: k.pressed ? 0.15 : 0
            }
        }
        contentItem: Teks {
            text: k.teks
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: !k.enabled ? Kleur.lyn : k.sterk ? Kleur.papier : Kleur.ink
            font.pixelSize: Kit.sp(20)
            font.weight: Font.Bold
            Accessible.ignored: true
        }
    }

    Skyfie {
        id: tipSkyfie
        onImplicitWidthChanged: root.plaas()
        onImplicitHeightChanged: root.plaas()
        onVisibleChanged: root.plaas()
        objectName: "tipSkyfie"
        etiket: Kit.tr("Brenvala", "Tip")
        waarde: root.model.tipWaarde
        onClicked: root.model.wysBrenvala = true
    }
    Rectangle {
        id: menseKas
        onImplicitWidthChanged: root.plaas()
        objectName: "menseKas"
        implicitWidth: menseRy.implicitWidth + 6
        implicitHeight: menseRy.implicitHeight + 6
        radius: 14
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn
        Row {
            id: menseRy
            x: 3
            y: 3
            Klein {
                objectName: "minder"
                teks: "\u2212"
                text: Kit.tr("Een persoon minder", "One person fewer")
                enabled: root.model.kanMinder
                onClicked: root.model.minder()
            }
            Bedrag {
                objectName: "telling"
                height: 44
                leftPadding: 6
                rightPadding: 6
                verticalAlignment: Text.AlignVCenter
                text: String(root.model.mense)
                font.weight: Font.Bold
                font.pixelSize: Kit.sp(15)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Klein {
                objectName: "meer"
                teks: "+"
                sterk: true
                text: Kit.tr("Een persoon meer", "One more person")
                enabled: root.model.kanMeer
                onClicked: root.model.meer()
            }
        }
    }
    Skyfie {
        id: rondSkyfie
        onImplicitWidthChanged: root.plaas()
        onImplicitHeightChanged: root.plaas()
        onVisibleChanged: root.plaas()
        objectName: "rondSkyfie"
        etiket: Kit.tr("Rond", "Round")
        waarde: root.model.rondWaarde
        onClicked: root.model.volgendeRond()
    }
    Skyfie {
        id: btwSkyfie
        onImplicitWidthChanged: root.plaas()
        onImplicitHeightChanged: root.plaas()
        onVisibleChanged: root.plaas()
        objectName: "btwSkyfie"
        visible: root.model.btwSigbaar
        etiket: Kit.tr("BTW", "VAT")
        waarde: root.model.btwWaarde
        onClicked: root.model.wisselBtw()
    }

    // Greedy lines: an item goes on the line while the least widths fit.
    function plaas() {
        const items = []
        for (const i of [tipSkyfie, menseKas, rondSkyfie, btwSkyfie])
            if (i.visible)
                items.push(i)
        const gaping = 6
        let lyne = [[]]
        let breedte = 0
        for (const it of items) {
            const lyn = lyne[lyne.length - 1]
            const nodig = it.implicitWidth + (lyn.length > 0 ? gaping : 0)
            if (lyn.length > 0 && breedte + nodig > root.width) {
                lyne.push([it])
                breedte = it.implicitWidth
            } else {
                lyn.push(it)
                breedte += nodig
            }
        }
        let y = 0
        for (const lyn of lyne) {
            // The tiles share what the people box leaves equally; a tile whose own width
            // is more than its share keeps its own, and the others share the rest.
            let teels = []
            let vry = root.width - gaping * (lyn.length - 1)
            for (const i of lyn) {
                if (i === menseKas)
                    vry -= i.implicitWidth
                else
                    teels.push(i)
            }
            let eie = []
            for (let k = 0; k < teels.length; ++k)
                eie.push(false)
            let deel = 0
            let verander = true
            while (verander) {
                verander = false
                let rus = vry
                let ander = 0
                for (let k = 0; k < teels.length; ++k) {
                    if (eie[k])
                        rus -= teels[k].implicitWidth
                    else
                        ander++
                }
                deel = ander > 0 ? Math.max(0, rus / ander) : 0
                for (let k = 0; k < teels.length; ++k) {
                    if (!eie[k] && teels[k].implicitWidth > deel) {
                        eie[k] = true
                        verander = true
                    }
                }
            }
            let x = 0
            let h = 0
            for (const it of lyn)
                h = Math.max(h, it.implicitHeight)
            for (const it of lyn) {
                it.x = x
                it.y = y
                // A tile too wide for a line of its own is cut to the line.
                it.width = it === menseKas ? it.implicitWidth
                                           : eie[teels.indexOf(it)] ? Math.min(it.implicitWidth, vry) : deel
                it.height = it === menseKas ? it.implicitHeight : h
                x += it.width + gaping
            }
            y += h + gaping
        }
        root.hoogte = Math.max(0, y - gaping)
    }
    onWidthChanged: plaas()
    Component.onCompleted: plaas()
}
