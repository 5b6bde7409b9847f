import QtQuick
import Brenvala

// The compact people control: "−", the count with its word, "+". It reports the
// proposed count (`mense` ∓ 1) and shows a new one only when the caller passes it.
Rectangle {
    id: root

    property int mense: 1
    // The count's range (the model's).
    required property int min
    required property int maks
    signal gevra(int mense)

    implicitWidth: ry.implicitWidth + 8
    implicitHeight: Math.max(52, ry.implicitHeight + 8)
    width: implicitWidth
    radius: 14
    color: Kleur.strokie
    border.width: 1
    border.color: Kleur.lyn

    Row {
        id: ry
        x: 4
        anchors.verticalCenter: parent.verticalCenter

        KleinKnoppie {
            objectName: "kleinMinder"
            anchors.verticalCenter: parent.verticalCenter
            teks: "−"
            etiket: Kit.tr("Een persoon minder", "One person fewer")
            aan: root.mense > root.min
            onClicked: root.gevra(root.mense - 1)
        }
        Column {
            width: 52
            anchors.verticalCenter: parent.verticalCenter
            Bedrag {
                objectName: "kleinTelling"
                anchors.horizontalCenter: parent.horizontalCenter
                text: String(root.mense)
                font.weight: Font.Bold
                font.pixelSize: Kit.grootPx(20)
                Accessible.role: Accessible.StaticText
                Accessible.name: text + " " + woord.text
            }
            Byskrif {
                id: woord
                objectName: "kleinWoord"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 52)
                text: root.mense === 1 ? Kit.tr("net ek", "just me") : Kit.tr("mense", "people")
                wrapMode: Text.NoWrap
                font.pixelSize: Kit.sp(10)
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        KleinKnoppie {
            objectName: "kleinMeer"
            anchors.verticalCenter: parent.verticalCenter
            teks: "+"
            etiket: Kit.tr("Een persoon meer", "One more person")
            aan: root.mense < root.maks
            gevul: true
            onClicked: root.gevra(root.mense + 1)
        }
    }
}
