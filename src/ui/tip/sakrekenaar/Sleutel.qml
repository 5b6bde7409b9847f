import QtQuick
import Brenvala

// One calculator key: its look and spoken name follow from its label alone. A long
// press reports langGedruk() in place of the tap, for keys that take one.
Drukknop {
    id: root

    property string teks
    property bool aan: true
    property bool langDrukAan: false
    signal getik()
    signal langGedruk()

    readonly property bool isOperator: teks === "+" || teks === "\u2212" || teks === "\u00d7" || teks === "\u00f7"
    readonly property bool isFunksie: teks.charAt(0) === "M" || teks === "%" || teks === "(" || teks === ")" || teks === "\u00b1"
    readonly property bool isSyfer: teks.length > 0 && teks.charAt(0) >= "0" && teks.charAt(0) <= "9"
    readonly property color vul: teks === "=" ? Kleur.tamatie
                               : isOperator ? Kleur.tamatieSag
                               : (teks === "AC" || teks === "\u232b") ? Kleur.lyn
                               : isFunksie ? Kleur.papier
                               : Kleur.strokie
    readonly property color etiketKleur: !aan ? Kleur.lyn : teks === "=" ? Kleur.opTamatie : isOperator ? Kleur.tamatie : Kleur.ink

    enabled: aan
    implicitHeight: 44
    text: Kit.tr(spraak(teks)[0], spraak(teks)[1])
    rondheid: 16

    function spraak(s) {
        switch (s) {
        case "\u00f7": return ["deel", "divide"]
        case "\u00d7": return ["maal", "times"]
        case "\u2212": return ["minus", "minus"]
        case "+": return ["plus", "plus"]
        case "=": return ["is gelyk aan", "equals"]
        case "%": return ["persent", "percent"]
        case "\u00b1": return ["plus of minus", "plus or minus"]
        case "\u232b": return ["vee een uit", "delete one"]
        case "AC": return ["vee alles uit", "clear all"]
        case ",": return ["komma", "decimal comma"]
        case "(": return ["hakie oop", "open bracket"]
        case ")": return ["hakie toe", "close bracket"]
        case "MR": return ["geheue terugroep", "memory recall"]
        case "M+": return ["tel by geheue", "memory add"]
        case "MC": return ["vee geheue uit", "memory clear"]
        default: return [s, s]
        }
    }

    // A press held this long is a long press; the tap that would follow is dropped.
    property bool langGehou: false
    onPressedChanged: {
        if (pressed) {
            langGehou = false
            if (langDrukAan)
                houTyd.restart()
        } else {
            houTyd.stop()
        }
    }
    onClicked: {
        if (langGehou)
            langGehou = false
        else
            getik()
    }
    Timer {
        id: houTyd
        interval: 600
        onTriggered: {
            if (root.pressed && root.aan) {
                root.langGehou = true
                root.langGedruk()
            }
        }
    }

    background: Rectangle {
        radius: 16
        color: root.vul
        border.width: 1
        border.color: root.vul === Kleur.papier ? Kleur.lyn : "transparent"
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Kleur.ink
            opacity: root.pressed ? 0.1 : 0
        }
    }
    contentItem: Item {
        Text {
            anchors.centerIn: parent
            text: root.teks
            textFormat: Text.PlainText
            color: root.etiketKleur
            // The digits in the monospace family, the other labels in the default one.
            font: root.isSyfer ? Qt.font({ family: Kit.mono, pixelSize: grootte, weight: gewig })
                               : Qt.font({ pixelSize: grootte, weight: gewig })
            readonly property real grootte: Kit.grootPx((root.teks.charAt(0) === "M" || root.teks === "AC") ? 17 : 24, 1.15)
            readonly property int gewig: (root.isSyfer || root.teks === ",") ? Font.Medium : Font.Bold
            Accessible.ignored: true
        }
    }
}
