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

    Byskrif {
        objectName: "kop"
        width: parent.width
        text: root.model.kop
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
    Teks {
        objectName: "naamGeneem"
        visible: root.model.naamGeneem
        width: parent.width
        topPadding: 4
        text: Kit.tr("Daar is reeds iemand met dié naam. Gebruik 'n ander naam, bv. met 'n van.",
                     "Someone already has that name. Use another name, e.g. with a surname.")
        color: Kleur.tamatie
        font.pixelSize: Kit.sp(12)
    }
    Item { width: 1; height: 20 }
    Etiket { teks: Kit.tr("Tik op alles wat jy gehad het", "Tap everything you had") }
    Byskrif {
        width: parent.width
        topPadding: 4
        text: Kit.tr("Het julle iets gedeel? Kies dit albei. Die prys word dan tussen julle verdeel. By iets soos \"4× Castle\" kan jy sê hoeveel jy gehad het.",
                     "Shared something? Both of you pick it. The price is then split between you. For something like \"4× Castle\" you can say how many you had.")
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(18)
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
                            naam: Teks {
                                text: almalRy.naam
                                font.pixelSize: Kit.sp(14)
                            }
                            bedrag: Bedrag {
                                text: almalRy.bedrag
                                color: Kleur.grys
                                font.pixelSize: Kit.sp(14)
                            }
                        }
                    }
                }
                Byskrif {
                    width: parent.width
                    topPadding: 4
                    text: root.model.virAlmalNota
                    font.pixelSize: Kit.sp(12)
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Kit.sp(16)
                }
            }
        }
    }
    Byskrif {
        objectName: "afslag"
        visible: root.model.afslag.length > 0
        width: parent.width
        topPadding: 10
        text: root.model.afslag
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(18)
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
                Byskrif {
                    id: tellingTeks
                    objectName: "telling"
                    text: root.model.telling
                    font.pixelSize: Kit.sp(12)
                }
                Bedrag {
                    id: skattingTeks
                    objectName: "skatting"
                    y: tellingTeks.height
                    text: root.model.skatting
                    font.weight: Font.Bold
                    font.pixelSize: Kit.grootPx(22)

                    // The running estimate is announced as picks change it.
                    Kennis {
                        id: skattingKennis
                        objectName: "skattingKennis"
                    }
                    onTextChanged: skattingKennis.se(root.model.telling + ", " + root.model.skatting)
                }
            }
            bedrag: Byskrif {
                objectName: "ingesluit"
                text: root.model.ingesluit
                wrapMode: Text.NoWrap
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
