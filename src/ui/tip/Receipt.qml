pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Brenvala

// The on-screen slip: bill, VAT, tip, total and what each pays, on receipt paper with
// rounded top corners and a zig-zag bottom edge.
Item {
    id: root

    property tipUitslag uitslag
    property int tip: 1500
    readonly property tipStrokie teks: TipTeks.strokie(uitslag, tip, Taalstaat.huidige)

    implicitHeight: kolom.implicitHeight + 22 + 34

    // The outline as an SVG path, moved down by dy: 40 device-pixel corners, teeth about
    // 34 device pixels wide (at least 8), notches 0.45 of a tooth deep.
    function omlyn(w: real, h: real, dpr: real, dy: real): string {
        const r = 40 / dpr
        const tande = Math.trunc(w * dpr / 34)
        // What the loop reads is `var`: this Qt's QML compiler cannot compile the checks
        // a `let` or `const` read in a loop needs.
        var n = Math.max(8, Math.min(isFinite(tande) ? tande : 0, 2147483647))
        var t = w / n
        var d = 0.45 * t
        var pad = "M " + punt(0, r + dy) + " Q " + punt(0, dy) + " " + punt(r, dy) + " L " + punt(w - r, dy)
                + " Q " + punt(w, dy) + " " + punt(w, r + dy) + " L " + punt(w, h + dy)
        for (var i = n; i >= 1; --i)
            pad += " L " + punt(i * t - t / 2, h - d + dy) + " L " + punt((i - 1) * t, h + dy)
        return pad + " Z"
    }
    function punt(x: real, y: real): string {
        return x + " " + y
    }

    // The paper: a soft shadow (the outline three times, offset and faint), then the fill.
    Shape {
        id: papier
        anchors.fill: parent
        anchors.bottomMargin: -6
        antialiasing: true
        readonly property color skadu: Qt.rgba(Kleur.ink.r, Kleur.ink.g, Kleur.ink.b, 0.25 * 0.12)
        readonly property real dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
        ShapePath {
            strokeWidth: -1
            fillColor: papier.skadu
            PathSvg { path: root.omlyn(root.width, root.height, papier.dpr, 1.5) }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: papier.skadu
            PathSvg { path: root.omlyn(root.width, root.height, papier.dpr, 3) }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: papier.skadu
            PathSvg { path: root.omlyn(root.width, root.height, papier.dpr, 4.5) }
        }
        ShapePath {
            strokeWidth: -1
            fillColor: Kleur.strokie
            PathSvg { path: root.omlyn(root.width, root.height, papier.dpr, 0) }
        }
    }

    Column {
        id: kolom
        x: 22
        y: 22
        width: root.width - 44
        spacing: 0

        Bedrag {
            objectName: "strokieTitel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.teks.titel
            color: Kleur.grys
            font.letterSpacing: Kit.sp(2)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
        Item { width: 1; height: 14 }

        Repeater {
            model: StrokieRyModel {
                uitslag: root.uitslag
                tip: root.tip
                taal: Taalstaat.huidige
            }
            Item {
                id: ry
                required property int soort
                required property string etiket
                required property string bedrag
                required property int index
                objectName: "strokieRy" + index
                width: kolom.width
                implicitHeight: soort === StrokieRyModel.Lyn ? lyn.implicitHeight
                              : nota.implicitHeight + (soort === StrokieRyModel.Afrond ? 6 : 4)
                height: implicitHeight

                ReceiptLine {
                    id: lyn
                    visible: ry.soort === StrokieRyModel.Lyn
                    width: parent.width
                    etiket: ry.etiket
                    bedrag: ry.bedrag
                }
                Bedrag {
                    id: nota
                    visible: ry.soort !== StrokieRyModel.Lyn
                    y: ry.soort === StrokieRyModel.Afrond ? 2 : 0
                    width: parent.width
                    text: ry.etiket
                    wrapMode: Text.Wrap
                    color: ry.soort === StrokieRyModel.Afrond ? Kleur.tamatie : Kleur.grys
                    font.pixelSize: Kit.sp(ry.soort === StrokieRyModel.Afrond ? 11 : 12)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
            }
        }

        DashedDivider { width: parent.width }

        ReceiptLine {
            objectName: "strokieTotaal"
            width: parent.width
            etiket: root.teks.totaalEtiket
            bedrag: root.teks.totaalBedrag
            vet: true
        }
        Item { width: 1; height: 18 }

        Rectangle {
            id: betaal
            objectName: "betaalPaneel"
            width: parent.width
            height: betaalKolom.implicitHeight + 32
            radius: 14
            color: root.teks.meerMense ? Kleur.tamatieSag : Kleur.papier

            Column {
                id: betaalKolom
                x: 14
                y: 16
                width: parent.width - 28
                spacing: 0

                Bedrag {
                    objectName: "betaalKop"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.teks.betaalKop
                    wrapMode: Text.Wrap
                    color: root.teks.meerMense ? Kleur.tamatie : Kleur.grys
                    font.weight: Font.Bold
                    font.letterSpacing: Kit.sp(1.5)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                Item { width: 1; height: 4 }
                Item {
                    // The amount cross-fades when its text changes.
                    width: parent.width
                    height: elkeen.implicitHeight
                    Text {
                        id: vorigeElkeen
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        color: Kleur.ink
                        font: elkeen.font
                        opacity: 0
                    }
                    PasTeks {
                        id: elkeen
                        objectName: "elkeen"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.teks.elkeen
                        color: Kleur.ink
                        font.family: Kit.mono
                        font.weight: Font.Bold
                        volGrootte: Kit.grootPx(36)
                        vloer: Kit.sp(20)
                        property string vorige: text
                        onTextChanged: {
                            vorigeElkeen.text = vorige
                            vorige = text
                            wissel.restart()
                        }
                    }
                    ParallelAnimation {
                        id: wissel
                        NumberAnimation { target: vorigeElkeen; property: "opacity"; from: 1; to: 0; duration: 150 }
                        NumberAnimation { target: elkeen; property: "opacity"; from: 0; to: 1; duration: 150 }
                    }
                }
                Bedrag {
                    objectName: "tipPerPersoon"
                    visible: root.teks.meerMense
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.teks.tipPerPersoon
                    wrapMode: Text.Wrap
                    color: Kleur.grys
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
            }
        }
    }
}
