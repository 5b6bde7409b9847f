import QtQuick
import Brenvala
import QtQuick.Layouts

// A numbered heading: a dark badge with the number, then the heading text.
RowLayout {
    id: root

    property string nommer
    property string teks

    spacing: 0

    Rectangle {
        objectName: "kenteken"
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: Math.max(24, nommerTeks.implicitWidth + 12)
        implicitHeight: Math.max(24, nommerTeks.implicitHeight)
        radius: Math.min(width, height) / 2
        color: Kleur.ink

        Text {
            id: nommerTeks
            anchors.centerIn: parent
            text: root.nommer
            textFormat: Text.PlainText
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
    Item {
        visible: root.teks !== ""
        implicitWidth: 10
    }
    Text {
        objectName: "opskrif"
        visible: root.teks !== ""
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        text: root.teks
        textFormat: Text.PlainText
        color: Kleur.ink
        font.weight: Font.DemiBold
        font.pixelSize: Kit.sp(17)
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
