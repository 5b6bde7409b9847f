import QtQuick
import Brenvala

// The share-with-everyone row of a draft line: one toggle target across the row.
Item {
    id: root

    property bool aan
    signal wissel()

    width: parent ? parent.width : implicitWidth
    implicitHeight: ry.implicitHeight + 4

    SkakelRy {
        id: ry
        objectName: "almal"
        y: 4
        width: root.width
        implicitHeight: Math.max(44, inhoud.implicitHeight)
        aan: root.aan
        onChange: root.wissel()
        contentItem: Rectangle {
            id: inhoud
            radius: 10
            color: "transparent"
            implicitHeight: Math.max(titels.implicitHeight, skakelaar.implicitHeight) + 8

            Column {
                id: titels
                x: 6
                width: parent.width - 12 - skakelaar.width - 8
                anchors.verticalCenter: parent.verticalCenter
                Teks {
                    width: parent.width
                    text: Kit.tr("\u{1F465} Deel met almal", "\u{1F465} Share with everyone")
                    font.pixelSize: Kit.sp(13)
                    font.weight: Font.DemiBold
                }
                Byskrif {
                    visible: root.aan
                    width: parent.width
                    text: Kit.tr("Niemand hoef dit te kies nie", "Nobody needs to pick it")
                    font.pixelSize: Kit.sp(11)
                }
            }
            Skakelaar {
                id: skakelaar
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                aan: root.aan
            }
        }
    }
}
