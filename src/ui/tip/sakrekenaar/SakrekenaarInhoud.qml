pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The calculator body of the home screen: the settings strip, the display with the
// answer and the home screen's result, and the 5 by 5 keypad. With `sonderRol` (room to
// spare) it fills its height, display and keypad sharing it 1 : 1.3; without, it is as
// tall as its content (the caller scrolls), the display at least 190 and each key row 56.
Item {
    id: root

    required property bool sonderRol
    required property SakrekenaarModel model

    readonly property var sleutelRye: [
        ["AC", "\u232b", "(", ")", "\u00f7"],
        ["7", "8", "9", "%", "\u00d7"],
        ["4", "5", "6", "MR", "\u2212"],
        ["1", "2", "3", "M+", "+"],
        ["\u00b1", "0", ",", "MC", "="]
    ]
    readonly property real vryHoogte: Math.max(0, height - strook.height - 16)
    readonly property real vertoonHoogte: sonderRol ? Math.max(vertoon.implicitHeight, vryHoogte / 2.3)
                                                    : Math.max(190, vertoon.implicitHeight)
    readonly property real sleutelHoogte: sonderRol ? Math.max(5 * 44 + 24, vryHoogte - vertoonHoogte)
                                                    : 5 * 56 + 4 * 6

    // Only without room does the body set its own height.
    implicitHeight: sonderRol ? 0 : strook.height + 16 + vertoonHoogte + sleutelHoogte

    // The keyboard works the keypad (the home screen hands on what nothing else took).
    Keys.onPressed: (e) => { e.accepted = root.model.tik(e.key, e.text, e.modifiers) }

    SkyfieStrook {
        id: strook
        objectName: "strook"
        width: root.width
        model: root.model
    }

    Rectangle {
        id: vertoon
        objectName: "vertoon"
        y: strook.height + 8
        width: root.width
        height: root.vertoonHoogte
        implicitHeight: inhoud.implicitHeight + 20
        radius: 22
        color: Kleur.strokie
        border.width: 1
        border.color: Kleur.lyn
        clip: true

        Item {
            id: inhoud
            x: 16
            y: 10
            width: parent.width - 32
            height: parent.height - 20
            implicitHeight: boRy.height + syfers.implicitHeight + uitslag.implicitHeight + 8

            Item {
                id: boRy
                width: parent.width
                height: Math.max(44, geheue.implicitHeight)

                Bedrag {
                    id: geheue
                    objectName: "geheue"
                    visible: root.model.heeftGeheue
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - knoppies.width - 8)
                    text: root.model.geheueTeks
                    color: Kleur.tamatie
                    font.weight: Font.Bold
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.model.geheueSpraak
                    Accessible.ignored: !visible
                }
                Row {
                    id: knoppies
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    TeksKnoppie {
                        objectName: "lintKnoppie"
                        visible: root.model.heeftLint
                        teks: "\ud83e\uddfe " + Kit.tr("Lint", "Tape")
                        grootte: 13
                        leftPadding: 8
                        rightPadding: 8
                        onClicked: root.model.wysLint = true
                    }
                    TeksKnoppie {
                        objectName: "deel"
                        visible: root.model.kanDeel
                        teks: Kit.tr("Deel \u2197", "Share \u2197")
                        kleur: Kleur.tamatie
                        grootte: 13
                        leftPadding: 8
                        rightPadding: 8
                        onClicked: root.model.deel()
                    }
                }
            }

            Column {
                id: syfers
                width: parent.width
                // Spread: the top row at the top, the result at the bottom, the figures between.
                y: boRy.height + Math.max(0, (inhoud.height - boRy.height - implicitHeight - uitslag.implicitHeight) / 2)
                Bedrag {
                    objectName: "uitdrukking"
                    visible: text !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: root.model.uitdrukkingLyn
                    color: Kleur.grys
                    font.pixelSize: Kit.sp(18)
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideLeft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                Bedrag {
                    objectName: "antwoord"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: root.model.antwoord
                    color: root.model.fout ? Kleur.tamatie : Kleur.ink
                    font.weight: Font.Bold
                    font.pixelSize: Kit.grootPx(root.model.antwoordGrootte)
                    wrapMode: root.model.fout ? Text.Wrap : Text.NoWrap
                    maximumLineCount: root.model.fout ? 2 : 1
                    fontSizeMode: root.model.fout ? Text.FixedSize : Text.HorizontalFit
                    minimumPixelSize: 10
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text

                    // Each new answer is announced, without interrupting.
                    Kennis {
                        id: antwoordKennis
                        objectName: "antwoordKennis"
                    }
                    onTextChanged: antwoordKennis.se(root.model.antwoord)
                }
            }

            Column {
                id: uitslag
                objectName: "uitslag"
                width: parent.width
                y: parent.height - height
                DashedDivider { width: parent.width }
                Teks {
                    objectName: "melding"
                    visible: root.model.melding !== ""
                    width: parent.width
                    text: root.model.melding
                    color: Kleur.tamatie
                    font.pixelSize: Kit.sp(13)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                Item {
                    id: lyne
                    visible: root.model.melding === ""
                    width: parent.width
                    // One line only where both fit with room between them.
                    readonly property bool gestapel: Kit.minPlek
                                                     || tipLyn.implicitWidth + totaalLyn.implicitWidth + 24 > width
                    height: gestapel ? tipLyn.implicitHeight + totaalLyn.implicitHeight
                                     : Math.max(tipLyn.implicitHeight, totaalLyn.implicitHeight)
                    Bedrag {
                        id: tipLyn
                        objectName: "tipLyn"
                        width: lyne.gestapel ? parent.width : parent.width - totaalLyn.implicitWidth - 24
                        text: root.model.tipLyn
                        color: Kleur.grys
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                    }
                    Bedrag {
                        id: totaalLyn
                        objectName: "totaalLyn"
                        x: lyne.gestapel ? 0 : parent.width - implicitWidth
                        y: lyne.gestapel ? tipLyn.implicitHeight : 0
                        text: root.model.totaalLyn
                        color: Kleur.grys
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                    }
                }
                Bedrag {
                    objectName: "persoonLyn"
                    visible: root.model.melding === ""
                    width: parent.width
                    text: root.model.persoonLyn
                    font.weight: Font.Bold
                    font.pixelSize: Kit.sp(16)
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
            }
        }
    }

    // The keypad, a Tab stop of its own before its keys: with the focus on it the keyboard
    // works the calculator, and Enter is "=".
    readonly property Item sleutelbord: sleutelbord
    Item {
        id: sleutelbord
        objectName: "sleutelbord"
        y: vertoon.y + vertoon.height + 8
        width: root.width
        height: root.sleutelHoogte
        activeFocusOnTab: true
        // The focus came from a press: no ring then.
        property bool muisFokus: false
        onActiveFocusChanged: activeFocus ? Kit.wysInBlad(sleutelbord) : muisFokus = false
        Accessible.role: Accessible.Grouping
        Accessible.name: Kit.tr("Syferbord", "Keypad")
        Accessible.description: Kit.tr("Tik die som; Enter is gelyk aan", "Type the sum; Enter is equals")

        FokusRing {
            teiken: sleutelbord
            rondheid: 16
            wys: sleutelbord.activeFocus && !sleutelbord.muisFokus
        }
        Column {
            anchors.fill: parent
            spacing: 6
            Repeater {
                model: root.sleutelRye
                Row {
                    id: ry
                    required property var modelData
                    width: sleutelbord.width
                    height: root.sonderRol ? (sleutelbord.height - 4 * 6) / 5 : 56
                    spacing: 6
                    Repeater {
                        model: ry.modelData
                        Sleutel {
                            required property string modelData
                            objectName: "sleutel:" + modelData
                            width: (ry.width - 4 * 6) / 5
                            height: ry.height
                            teks: modelData
                            aan: (modelData !== "MR" && modelData !== "MC") || root.model.heeftGeheue
                            langDrukAan: modelData === "\u232b"
                            onGetik: root.model.druk(modelData)
                            onLangGedruk: root.model.druk("AC")
                        }
                    }
                }
            }
        }
    }

    // The dialogs are built on the toolkit's popups: their files load when first shown.
    Loader {
        id: lintLaai
        objectName: "lintDialoog"
        active: root.model.wysLint
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("LintDialoog.qml"), { model: root.model })
        Component.onCompleted: if (active) setSource(Qt.resolvedUrl("LintDialoog.qml"), { model: root.model })
    }
    Loader {
        id: brenvalaLaai
        objectName: "brenvalaDialoog"
        active: root.model.wysBrenvala
        onActiveChanged: if (active) setSource(Qt.resolvedUrl("BrenvalaDialoog.qml"), { model: root.model })
        Component.onCompleted: if (active) setSource(Qt.resolvedUrl("BrenvalaDialoog.qml"), { model: root.model })
    }
}
