import QtQuick
import Brenvala

// A numbered heading: a dark badge with the number, then the heading text, both
// centred on the line (placed by hand: a layout would cost items and a pass of its own).
Item {
    id: root

    property string nommer
    property string teks

    implicitWidth: kenteken.width + (opskrif.visible ? 10 + opskrif.implicitWidth : 0)
    implicitHeight: Math.max(kenteken.height, opskrif.visible ? opskrif.implicitHeight : 0)

    Rectangle {
        id: kenteken
        objectName: "kenteken"
        y: Math.round((root.height - height) / 2)
        width: Math.max(24, nommerTeks.implicitWidth + 12)
        height: Math.max(24, nommerTeks.implicitHeight)
        radius: Math.min(width, height) / 2
        color: Kleur.ink

        Teks {
            id: nommerTeks
            anchors.centerIn: parent
            text: root.nommer
            color: Kleur.papier
            font.weight: Font.Bold
            font.pixelSize: Kit.grootPxTot(12, 1.2)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.grootPxTot(14, 1.2)
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }
    Teks {
        id: opskrif
        objectName: "opskrif"
        visible: root.teks !== ""
        x: kenteken.width + 10
        y: Math.round((root.height - height) / 2)
        width: Math.max(0, root.width - x)
        text: root.teks
        font.weight: Font.DemiBold
        font.pixelSize: Kit.sp(17)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
