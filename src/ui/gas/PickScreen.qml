pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The pick screen: the person's name, the pickable lines, the lines for everyone and,
// pinned below, the estimate and the send button. Everything shown comes from `model`.
SkermRaam {
    id: root

    required property KiesModel model

    titel: root.model.titel
    onTerug: root.model.terug()

    Text {
        objectName: "kop"
        width: parent.width
        text: root.model.kop
        textFormat: Text.PlainText
        color: Kleur.grys
        font.pixelSize: Kit.sp(13)
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 16 }
    Etiket { teks: Kit.tr("Naam", "Name") }
    Item { width: 1; height: 8 }
    Veld {
        objectName: "naam"
        width: parent.width
        waarde: root.model.naam
        plekhouer: Kit.tr("Wie is jy?", "Who are you?")
        etiket: Kit.tr("Naam", "Name")
        verplig: true
        onChange: teks => root.model.stelNaam(teks)
    }
    Text {
        objectName: "naamGeneem"
        visible: root.model.naamGeneem
        width: parent.width
        topPadding: 4
        text: Kit.tr("Daar is reeds iemand met dié naam. Gebruik 'n ander naam, bv. met 'n van.",
                     "Someone already has that name. Use another name, e.g. with a surname.")
        textFormat: Text.PlainText
        color: Kleur.tamatie
        font.pixelSize: Kit.sp(12)
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 20 }
    Etiket { teks: Kit.tr("Tik op alles wat jy gehad het", "Tap everything you had") }
    Text {
        width: parent.width
        topPadding: 4
        text: Kit.tr("Het julle iets gedeel? Kies dit albei. Die prys word dan tussen julle verdeel. By iets soos \"4× Castle\" kan jy sê hoeveel jy gehad het.",
                     "Shared something? Both of you pick it. The price is then split between you. For something like \"4× Castle\" you can say how many you had.")
        textFormat: Text.PlainText
        color: Kleur.grys
        font.pixelSize: Kit.sp(13)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(18)
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 12 }
    Column {
        objectName: "items"
        width: parent.width
        spacing: 8
        Repeater {
            model: root.model.rye
            delegate: KiesRy {
                objectName: "ry" + id
                onWissel: root.model.wissel(id)
                onStuksGekies: n => root.model.stelStuks(id, n)
            }
        }
    }

    Column {
        objectName: "virAlmal"
        visible: almalRye.count > 0
        width: parent.width
        Item { width: 1; height: 16 }
        Etiket { teks: Kit.tr("Word tussen almal gedeel", "Shared between everyone") }
        Item { width: 1; height: 8 }
        Rectangle {
            width: parent.width
            height: almalKolom.height + 20
            radius: 14
            clip: true
            color: Kleur.strokie
            border.width: 1
            border.color: Kleur.lyn
            Column {
                id: almalKolom
                x: 14
                y: 10
                width: parent.width - 28
                Repeater {
                    id: almalRye
                    model: root.model.virAlmal
                    delegate: Item {
                        id: almalRy
                        required property string naam
                        required property string bedrag
                        width: almalKolom.width
                        height: almalNb.height + 6
                        NaamEnBedrag {
                            id: almalNb
                            y: 3
                            width: parent.width
                            naam: Text {
                                text: almalRy.naam
                                textFormat: Text.PlainText
                                color: Kleur.ink
                                font.pixelSize: Kit.sp(14)
                                wrapMode: Text.Wrap
                            }
                            bedrag: Text {
                                text: almalRy.bedrag
                                textFormat: Text.PlainText
                                color: Kleur.grys
                                font.pixelSize: Kit.sp(14)
                                font.family: Kit.mono
                            }
                        }
                    }
                }
                Text {
                    width: parent.width
                    topPadding: 4
                    text: root.model.virAlmalNota
                    textFormat: Text.PlainText
                    color: Kleur.grys
                    font.pixelSize: Kit.sp(12)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Kit.sp(16)
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    Text {
        objectName: "afslag"
        visible: root.model.afslag.length > 0
        width: parent.width
        topPadding: 10
        text: root.model.afslag
        textFormat: Text.PlainText
        color: Kleur.grys
        font.pixelSize: Kit.sp(13)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(18)
        wrapMode: Text.Wrap
    }
    Item { visible: root.model.kanVerwyder; width: 1; height: 20 }
    UitveeSkakel {
        objectName: "verwyder"
        visible: root.model.kanVerwyder
        etiket: Kit.tr("Verwyder hierdie persoon", "Remove this person")
        titel: root.model.verwyderTitel
        teks: Kit.tr("Hul keuses val weg. Hul items word weer \"nog nie gekies nie\".",
                     "Their picks are removed. Their items become \"not picked yet\" again.")
        bevestig: Kit.tr("Verwyder", "Remove")
        onBevestigd: root.model.verwyder()
    }

    voet: [
        NaamEnBedrag {
            width: parent ? parent.width : 0
            naam: Item {
                property real minBreedte: implicitWidth
                implicitWidth: Math.max(tellingTeks.implicitWidth, skattingTeks.implicitWidth)
                implicitHeight: tellingTeks.height + skattingTeks.height
                Text {
                    id: tellingTeks
                    objectName: "telling"
                    text: root.model.telling
                    textFormat: Text.PlainText
                    color: Kleur.grys
                    font.pixelSize: Kit.sp(12)
                }
                Text {
                    id: skattingTeks
                    objectName: "skatting"
                    y: tellingTeks.height
                    text: root.model.skatting
                    textFormat: Text.PlainText
                    color: Kleur.ink
                    font.weight: Font.Bold
                    font.family: Kit.mono
                    font.pixelSize: Kit.grootPx(22)

                    // The running estimate is announced as picks change it.
                    Kennis {
                        id: skattingKennis
                        objectName: "skattingKennis"
                    }
                    onTextChanged: skattingKennis.se(root.model.telling + ", " + root.model.skatting)
                }
            }
            bedrag: Text {
                objectName: "ingesluit"
                text: root.model.ingesluit
                textFormat: Text.PlainText
                color: Kleur.grys
                font.pixelSize: Kit.sp(12)
            }
        },
        Item { width: 1; height: 10 },
        Knoppie {
            objectName: "stuur"
            width: parent ? parent.width : 0
            teks: root.model.knoppie
            styl: KnoppieStyl.Tamatie
            aan: root.model.kanStuur
            onClicked: root.model.stuur()
        }
    ]
}
