import QtQuick
import Brenvala

// The on-screen slip: bill, VAT, tip, total and what each pays, on receipt paper with
// rounded top corners and a zig-zag bottom edge.
Item {
    id: root

    property tipUitslag uitslag
    property int tip: 1500
    readonly property var teks: TipTeks.strokie(uitslag, tip, Taalstaat.huidige)

    implicitHeight: kolom.implicitHeight + 22 + 34

    // The outline in device pixels: 40 px corners, teeth about 34 px wide (at least 8),
    // notches 0.45 of a tooth deep.
    function omlyn(ctx, w, h, dpr) {
        const r = 40 / dpr
        const wp = w * dpr
        let n = Math.trunc(wp / 34)
        if (!isFinite(n) || isNaN(n))
            n = 0
        n = Math.max(8, Math.min(n, 2147483647))
        const t = w / n
        const d = 0.45 * t
        ctx.beginPath()
        ctx.moveTo(0, r)
        ctx.quadraticCurveTo(0, 0, r, 0)
        ctx.lineTo(w - r, 0)
        ctx.quadraticCurveTo(w, 0, w, r)
        ctx.lineTo(w, h)
        for (let i = n; i >= 1; --i) {
            ctx.lineTo(i * t - t / 2, h - d)
            ctx.lineTo((i - 1) * t, h)
        }
        ctx.closePath()
    }

    Canvas {
        id: papier
        anchors.fill: parent
        anchors.bottomMargin: -6
        readonly property color skadu: Qt.rgba(Kleur.ink.r, Kleur.ink.g, Kleur.ink.b, 0.25)
        readonly property color vul: Kleur.strokie
        readonly property real dpr: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
        onSkaduChanged: requestPaint()
        onVulChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const w = root.width
            const h = root.height
            // A soft shadow: the outline a few times, offset and faint.
            for (let k = 1; k <= 3; ++k) {
                ctx.save()
                ctx.translate(0, k * 1.5)
                ctx.globalAlpha = 0.12
                ctx.fillStyle = skadu
                root.omlyn(ctx, w, h, dpr)
                ctx.fill()
                ctx.restore()
            }
            ctx.globalAlpha = 1
            ctx.fillStyle = vul
            root.omlyn(ctx, w, h, dpr)
            ctx.fill()
        }
    }

    Column {
        id: kolom
        x: 22
        y: 22
        width: root.width - 44
        spacing: 0

        Text {
            objectName: "strokieTitel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.teks.titel
            textFormat: Text.PlainText
            color: Kleur.grys
            font.family: Kit.mono
            font.pixelSize: Kit.sp(12)
            font.letterSpacing: Kit.sp(2)
        }
        Item { width: 1; height: 14 }

        Repeater {
            model: root.teks.rye
            Item {
                id: ry
                required property var modelData
                required property int index
                objectName: "strokieRy" + index
                readonly property string etiket: modelData.etiket
                readonly property string bedrag: modelData.bedrag
                width: kolom.width
                implicitHeight: modelData.soort === "lyn" ? lyn.implicitHeight
                              : nota.implicitHeight + (modelData.soort === "afrond" ? 6 : 4)
                height: implicitHeight

                ReceiptLine {
                    id: lyn
                    visible: ry.modelData.soort === "lyn"
                    width: parent.width
                    etiket: ry.modelData.etiket
                    bedrag: ry.modelData.bedrag
                }
                Text {
                    id: nota
                    visible: ry.modelData.soort !== "lyn"
                    y: ry.modelData.soort === "afrond" ? 2 : 0
                    width: parent.width
                    text: ry.modelData.etiket
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: ry.modelData.soort === "afrond" ? Kleur.tamatie : Kleur.grys
                    font.family: Kit.mono
                    font.pixelSize: Kit.sp(ry.modelData.soort === "afrond" ? 11 : 12)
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

                Text {
                    objectName: "betaalKop"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.teks.betaalKop
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.teks.meerMense ? Kleur.tamatie : Kleur.grys
                    font.family: Kit.mono
                    font.pixelSize: Kit.sp(12)
                    font.weight: Font.Bold
                    font.letterSpacing: Kit.sp(1.5)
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
                    Text {
                        id: elkeen
                        objectName: "elkeen"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.teks.elkeen
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideNone
                        color: Kleur.ink
                        font.family: Kit.mono
                        font.weight: Font.Bold
                        font.pixelSize: Kit.grootPx(36)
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
                Text {
                    objectName: "tipPerPersoon"
                    visible: root.teks.meerMense
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.teks.tipPerPersoon
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Kleur.grys
                    font.family: Kit.mono
                    font.pixelSize: Kit.sp(12)
                }
            }
        }
    }
}
