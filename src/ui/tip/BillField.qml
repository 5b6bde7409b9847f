pragma ComponentBehavior: Bound
import QtQuick
import Brenvala
import QtQuick.Layouts

// The bill amount: an accent "R", then the typed amount in large monospace digits,
// with a faint "0,00" while empty. Every edit passes the amount filter; the caller
// holds the text and gets each accepted change through `change`.
Rectangle {
    id: root

    property string waarde
    property bool kompak: false
    readonly property alias invoer: invoer
    signal change(string teks)
    signal klaar()

    implicitHeight: ry.implicitHeight + 2 * (kompak ? 8 : 14)
    radius: 18
    color: Kleur.strokie
    // A heavier accent border shows the keyboard focus.
    border.width: invoer.activeFocus ? 2.5 : 1.5
    border.color: invoer.activeFocus ? Kleur.tamatie : Kleur.lyn

    RowLayout {
        id: ry
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: root.kompak ? 8 : 14
        anchors.bottomMargin: root.kompak ? 8 : 14
        spacing: 14

        Titel {
            text: "R"
            wrapMode: Text.NoWrap
            color: Kleur.tamatie
            font.pixelSize: Kit.grootPx(root.kompak ? 28 : 34)
            Accessible.ignored: true
            Layout.alignment: Qt.AlignVCenter
        }
        Item {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            implicitHeight: invoer.implicitHeight

            Text {
                objectName: "plekhouer"
                visible: root.waarde === ""
                text: "0,00"
                textFormat: Text.PlainText
                color: Qt.rgba(Kleur.grys.r, Kleur.grys.g, Kleur.grys.b, 0.75)
                font: invoer.font
                Accessible.ignored: true
            }
            TextInput {
                id: invoer
                objectName: "rekeningInvoer"

                // The text and cursor last accepted, put back when an edit is refused.
                property string vorige
                property int vorigeKursor: 0

                function volg(): void {
                    if (text !== root.waarde) {
                        text = root.waarde
                        cursorPosition = text.length
                    }
                    vorige = text
                    vorigeKursor = cursorPosition
                }

                // The digits shrink (down to a floor) so that the whole amount shows; past
                // the floor the field scrolls so that the caret's end stays in view.
                readonly property real volGrootte: Kit.grootPx(root.kompak ? 30 : 38)
                readonly property real nodig: maat.advanceWidth + 6
                width: parent.width
                clip: true
                activeFocusOnTab: true
                color: Kleur.ink
                font.family: Kit.mono
                font.weight: Font.Bold
                font.pixelSize: width > 0 && nodig > width ? Math.max(Kit.sp(20), Math.floor(volGrootte * width / nodig * 4) / 4)
                                                           : volGrootte
                onActiveFocusChanged: if (activeFocus) Kit.wysInBlad(root)

                TextMetrics {
                    id: maat
                    font.family: invoer.font.family
                    font.weight: invoer.font.weight
                    font.pixelSize: invoer.volGrootte
                    text: invoer.text
                }
                // Flags added, not or-ed: this Qt's QML compiler has no "|".
                inputMethodHints: Qt.ImhFormattedNumbersOnly + Qt.ImhNoPredictiveText
                selectByMouse: true
                cursorDelegate: Rectangle {
                    width: 2
                    color: Kleur.tamatie
                    visible: invoer.cursorVisible
                }
                Accessible.name: Kit.tr("Rekening", "Bill")

                Component.onCompleted: volg()
                onCursorPositionChanged: if (text === vorige) vorigeKursor = cursorPosition
                onTextEdited: vervang(text)
                // An edit, typed or from a screen reader, passes the filter, or the last
                // accepted text comes back.
                function vervang(nuut: string): void {
                    if (text !== nuut) {
                        text = nuut
                        cursorPosition = text.length
                    }
                    const f = TipTeks.filtreer(text, cursorPosition)
                    if (!f.aanvaar) {
                        text = vorige
                        cursorPosition = Math.min(vorigeKursor, text.length)
                        return
                    }
                    if (f.teks !== text)
                        text = f.teks
                    cursorPosition = f.kursor
                    vorige = text
                    vorigeKursor = cursorPosition
                    root.change(f.teks)
                }
                onAccepted: root.klaar()

                Connections {
                    target: root
                    function onWaardeChanged() {
                        invoer.volg()
                    }
                }
            }
        }
    }
}
