import QtQuick
import Brenvala

// A label over a full-width field. The field shows `waarde` and reports each whole new
// text through change(); the caller cleans it and passes back what it keeps. The field
// is named by the label; a label ending in " *" marks it required.
Column {
    id: root

    property string etiket
    property string waarde
    property string plekhouer
    property int sleutelbord: Qt.ImhNone
    readonly property alias veld: veld
    signal change(string teks)

    width: parent ? parent.width : implicitWidth

    Teks {
        leftPadding: 4
        bottomPadding: 4
        width: root.width
        text: root.etiket
        font.pixelSize: Kit.sp(13)
        font.weight: Font.Medium
    }
    Veld {
        id: veld
        width: root.width
        waarde: root.waarde
        plekhouer: root.plekhouer
        etiket: root.etiket.replace(/\s*\*$/, "")
        verplig: /\*$/.test(root.etiket)
        sleutelbord: root.sleutelbord
        // Veld shows what the caller passes back after each edit.
        onChange: function (teks) { root.change(teks) }
    }
}
