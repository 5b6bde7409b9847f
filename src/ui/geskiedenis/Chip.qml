import QtQuick
import Brenvala

// A pill with one short bold text: a status or a paid mark.
Rectangle {
    id: root

    property string teks
    property color agtergrond
    property color teksKleur

    implicitWidth: etiket.implicitWidth + 16
    implicitHeight: etiket.implicitHeight + 6
    radius: height / 2
    color: agtergrond

    Teks {
        id: etiket
        anchors.centerIn: parent
        text: root.teks
        color: root.teksKleur
        font.pixelSize: Kit.sp(11)
        font.weight: Font.Bold
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
