import QtQuick
import Brenvala

// A message code as a QR tile: white, rounded, as high as it is wide. When the text
// gets no picture the tile takes no room at all.
Rectangle {
    id: root

    property string teks
    readonly property bool heeftBeeld: qr.heeftBeeld

    visible: qr.heeftBeeld
    width: parent ? parent.width : 0
    height: qr.heeftBeeld ? width : 0
    radius: 20
    color: "#ffffffff"

    QrTeken {
        id: qr
        objectName: "qr"
        teks: root.teks
        x: 12
        y: 12
        width: Math.max(0, root.width - 24)
        height: Math.max(0, root.height - 24)
        Accessible.role: Accessible.Graphic
        Accessible.name: Kit.tr("QR-kode", "QR code")
    }
}
