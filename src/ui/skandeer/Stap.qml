import QtQuick
import Brenvala

// One numbered step of an explanation: a dark badge with the number, then the text.
Item {
    id: root

    property string nommer
    property string teks

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(22, stapTeks.implicitHeight) + 10

    Rectangle {
        y: 5
        width: 22
        height: 22
        radius: 11
        color: Kleur.ink

        Teks {
            anchors.centerIn: parent
            text: root.nommer
            color: Kleur.papier
            font.pixelSize: Kit.sp(12)
            font.weight: Font.Bold
        }
    }
    Teks {
        id: stapTeks
        x: 32
        y: 5
        width: root.width - x
        text: root.teks
        font.pixelSize: Kit.sp(14)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(20)
    }
}
