import QtQuick
import Brenvala

// An item of the table's sections: its line, a link that moves it, and its amount.
Item {
    id: root

    required property int itemId
    required property string reel
    required property string bedrag
    property string skakel
    signal skakelGetik(int item)

    width: parent ? parent.width : implicitWidth
    implicitHeight: ry.height + 6

    NaamEnBedrag {
        id: ry
        y: 3
        width: root.width
        naam: Column {
            Teks {
                width: parent.width
                text: root.reel
                font.pixelSize: Kit.sp(14)
            }
            Skakel {
                objectName: "skakel" + root.itemId
                // Said with the link: the line it moves, among links that read alike.
                Accessible.description: root.reel
                onClicked: root.skakelGetik(root.itemId)
                contentItem: Teks {
                    text: root.skakel
                    wrapMode: Text.NoWrap
                    color: Kleur.tamatie
                    font.pixelSize: Kit.sp(12)
                    font.weight: Font.DemiBold
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        bedrag: Bedrag {
            text: root.bedrag
            color: Kleur.grys
            font.pixelSize: Kit.sp(14)
        }
    }
}
