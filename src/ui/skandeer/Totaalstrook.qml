import QtQuick
import Brenvala

// The strip above the send button: the draft's sum and, when the bill's printed total
// differs, a warning naming that total. Nothing in it takes a tap.
Column {
    id: root

    property string som
    property string waarskuwing

    width: parent ? parent.width : implicitWidth
    spacing: 0

    Item {
        width: root.width
        height: Math.max(etiket.implicitHeight, bedrag.implicitHeight)

        Byskrif {
            id: etiket
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - bedrag.implicitWidth - 8
            text: Kit.tr("Som van items", "Sum of items")
            font.pixelSize: Kit.sp(14)
        }
        Bedrag {
            id: bedrag
            objectName: "som"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.som
            font.pixelSize: Kit.sp(17)
            font.weight: Font.Bold
        }
    }
    Teks {
        objectName: "waarskuwing"
        visible: root.waarskuwing !== ""
        width: root.width
        text: root.waarskuwing
        color: Kleur.tamatie
        font.pixelSize: Kit.sp(12)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(16)
    }
}
