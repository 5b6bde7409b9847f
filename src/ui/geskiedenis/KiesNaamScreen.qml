pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// "Who are you?": the host settled a bill that names nobody the app knows as the user;
// tapping a name saves that person's share in the history.
Item {
    id: root

    required property KiesNaamModel model

    SkermRaam {
        titel: Kit.tr("Wie is jy?", "Who are you?")
        onTerug: root.model.terug()

        Byskrif {
            objectName: "instruksie"
            width: parent.width
            text: root.model.instruksie
            font.pixelSize: Kit.sp(14)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(20)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 16 }
        Column {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.model.mense
                Tikvlak {
                    id: ry
                    required property int index
                    required property string naam
                    required property string bedrag
                    objectName: "naam" + index
                    width: parent.width
                    Accessible.role: Accessible.Button
                    Accessible.name: naam + ", " + bedrag
                    onClicked: root.model.kies(naam)
                    contentItem: Rectangle {
                        implicitHeight: Math.max(naamTeks.implicitHeight, bedragTeks.implicitHeight) + 32
                        radius: 14
                        color: Kleur.strokie
                        border.width: 1
                        border.color: Kleur.lyn
                        Teks {
                            id: naamTeks
                            x: 16
                            width: parent.width - 32 - bedragTeks.width - 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: ry.naam
                            font.pixelSize: Kit.sp(16)
                            font.weight: Font.DemiBold
                        }
                        Bedrag {
                            id: bedragTeks
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: ry.bedrag
                            font.pixelSize: Kit.sp(15)
                        }
                    }
                }
            }
        }
    }
}
