import QtQuick
import Brenvala

// Privacy and terms: the twelve sections, each a label and its text.
SkermRaam {
    id: root

    required property PrivaatheidModel model

    titel: Kit.tr("Privaatheid", "Privacy")
    onTerug: root.model.terugGevra()

    Repeater {
        objectName: "afdelings"
        model: root.model.afdelings
        delegate: Column {
            id: afdeling
            required property string titel
            required property string teks
            width: parent ? parent.width : 0
            Item { width: 1; height: 18 }
            Etiket {
                teks: afdeling.titel
            }
            Item { width: 1; height: 6 }
            Teks {
                width: parent.width
                text: afdeling.teks
                font.pixelSize: Kit.sp(14)
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(20)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    Item { width: 1; height: 24 }
    Byskrif {
        text: "Brenvala"
        wrapMode: Text.NoWrap
        font.pixelSize: Kit.sp(12)
        font.weight: Font.Medium
    }
    Item { width: 1; height: 24 }
}
