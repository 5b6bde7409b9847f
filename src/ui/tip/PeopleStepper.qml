import QtQuick
import Brenvala
import QtQuick.Layouts

// How many people share: "−", the count over a word, "+". A tap reports the
// neighbouring count; the caller applies it.
Rectangle {
    id: root

    property int mense: 1
    // The count's range (the model's).
    required property int min
    required property int maks
    signal gevra(int n)

    implicitHeight: Math.max(minder.height, ry.implicitHeight) + 16

    // With either button focused the arrow keys count up and down.
    function tree(n: int): void {
        // A button about to be disabled hands the keyboard focus to the other.
        const weg = n <= root.min ? minder : n >= root.maks ? meer : null
        if (weg && weg.activeFocus)
            (weg === minder ? meer : minder).forceActiveFocus(weg.muisFokus ? Qt.MouseFocusReason : Qt.TabFocusReason)
        root.gevra(n)
    }
    Keys.onPressed: (e) => {
        if (e.key === Qt.Key_Up || e.key === Qt.Key_Right)
            meer.druk()
        else if (e.key === Qt.Key_Down || e.key === Qt.Key_Left)
            minder.druk()
        else
            return
        e.accepted = true
    }
    radius: 18
    color: Kleur.strokie
    border.width: 1
    border.color: Kleur.lyn

    RoundButton {
        id: minder
        objectName: "minder"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        teks: "\u2212"
        aan: root.mense > root.min
        sterk: false
        onClicked: root.tree(root.mense - 1)
    }
    RoundButton {
        id: meer
        objectName: "meer"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        teks: "+"
        aan: root.mense < root.maks
        sterk: true
        onClicked: root.tree(root.mense + 1)
    }
    ColumnLayout {
        id: ry
        anchors.left: minder.right
        anchors.right: meer.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

            Item {
                id: telHouer
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: tel.implicitWidth
                implicitHeight: tel.implicitHeight
                clip: true

                // The count rolls up when it grows and down when it shrinks.
                property int vorige: root.mense
                Text {
                    id: oud
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    color: Kleur.ink
                    font: tel.font
                    opacity: 0
                }
                Bedrag {
                    id: tel
                    objectName: "telling"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: String(root.mense)
                    font.weight: Font.Bold
                    font.pixelSize: Kit.grootPx(30)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                Connections {
                    target: root
                    function onMenseChanged() {
                        const op = root.mense > telHouer.vorige
                        oud.text = String(telHouer.vorige)
                        telHouer.vorige = root.mense
                        rol.stop()
                        uitY.from = 0
                        uitY.to = op ? -tel.height : tel.height
                        inY.from = op ? tel.height : -tel.height
                        inY.to = 0
                        rol.start()
                    }
                }
                ParallelAnimation {
                    id: rol
                    NumberAnimation { id: uitY; target: oud; property: "y"; duration: 220 }
                    NumberAnimation { target: oud; property: "opacity"; from: 1; to: 0; duration: 220 }
                    NumberAnimation { id: inY; target: tel; property: "y"; duration: 220 }
                    NumberAnimation { target: tel; property: "opacity"; from: 0; to: 1; duration: 220 }
                }
            }
            Byskrif {
                objectName: "menseWoord"
                Layout.alignment: Qt.AlignHCenter
                text: root.mense === 1 ? Kit.tr("net ek", "just me") : Kit.tr("mense", "people")
                wrapMode: Text.NoWrap
                font.pixelSize: Kit.sp(12)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
            }
        }
}
