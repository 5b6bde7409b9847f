pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// One pickable line: a tap on the top row toggles it; a picked line of several units
// also asks how many were the person's. Every value comes from the row of the list.
Rectangle {
    id: root

    required property int id
    required property string titel
    required property string ook
    required property string prys
    required property bool gekies
    required property bool stuksToon
    required property int stuks
    required property int maks
    required property string stuksEtiket
    required property string verduideliking
    required property bool oorgeeis
    signal wissel()
    signal stuksGekies(int n)

    width: parent ? parent.width : 0
    height: kolom.height
    radius: 14
    clip: true
    color: gekies ? Kleur.tamatieSag : Kleur.strokie
    border.color: gekies ? Kleur.tamatie : Kleur.lyn
    border.width: gekies ? 2 : 1
    Behavior on color { ColorAnimation {} }
    Behavior on border.color { ColorAnimation {} }

    Column {
        id: kolom
        width: root.width

        Tikvlak {
            id: bo
            objectName: "wissel"
            width: kolom.width
            height: bory.height + 24
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: root.gekies
            Accessible.name: root.titel + " " + root.prys
            onClicked: root.wissel()

            Row {
                id: bory
                x: 14
                y: 12
                width: bo.width - 28
                spacing: 12

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    radius: 7
                    color: root.gekies ? Kleur.tamatie : "transparent"
                    border.width: 2
                    border.color: root.gekies ? Kleur.tamatie : Kleur.lyn
                    Teks {
                        anchors.centerIn: parent
                        visible: root.gekies
                        text: "✓"
                        color: Kleur.opTamatie
                        font.pixelSize: Kit.sp(14)
                        font.weight: Font.Bold
                    }
                }

                NaamEnBedrag {
                    anchors.verticalCenter: parent.verticalCenter
                    width: bory.width - 36
                    naam: Item {
                        property real minBreedte: Math.min(implicitWidth, 120)
                        implicitWidth: Math.max(titelTeks.implicitWidth, ookTeks.visible ? ookTeks.implicitWidth : 0)
                        implicitHeight: titelTeks.height + (ookTeks.visible ? ookTeks.height : 0)
                        Teks {
                            id: titelTeks
                            objectName: "titel"
                            width: parent.width
                            text: root.titel
                            font.weight: root.gekies ? Font.DemiBold : Font.Normal
                        }
                        Byskrif {
                            id: ookTeks
                            objectName: "ook"
                            y: titelTeks.height
                            width: parent.width
                            visible: root.ook.length > 0
                            text: root.ook
                            font.pixelSize: Kit.sp(12)
                        }
                    }
                    bedrag: Bedrag {
                        text: root.prys
                        font.pixelSize: Kit.sp(15)
                    }
                }
            }
        }

        Column {
            objectName: "stuksDeel"
            visible: root.stuksToon
            x: 50
            width: kolom.width - 64
            bottomPadding: 12

            Byskrif {
                width: parent.width
                text: Kit.tr("Hoeveel het jy gehad?", "How many did you have?")
                font.pixelSize: Kit.sp(12)
            }
            Item { width: 1; height: 4 }
            StuksKieser {
                objectName: "stuksKieser"
                waarde: root.stuks
                min: 0
                maks: root.maks
                etiket: root.stuksEtiket
                onChange: nuut => root.stuksGekies(nuut)
            }
            Item { width: 1; height: 4 }
            Teks {
                objectName: "verduideliking"
                width: parent.width
                text: root.verduideliking
                color: root.oorgeeis ? Kleur.tamatie : Kleur.grys
                font.pixelSize: Kit.sp(12)
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(16)
            }
        }
    }
}
