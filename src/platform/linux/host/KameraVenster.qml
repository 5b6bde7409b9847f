import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia

// The camera window of the photo reader: the live picture and two buttons. The
// reader owns the camera and wires its picture into `uitset`.
Window {
    id: venster

    required property string titel
    required property string neemTeks
    required property string kanselleerTeks
    property bool gereed: false

    signal neem()
    signal kanselleer()

    readonly property alias uitset: uitset

    width: 720
    height: 620
    minimumWidth: 360
    minimumHeight: 320
    title: titel
    color: "black"

    onClosing: venster.kanselleer()

    VideoOutput {
        id: uitset
        anchors.fill: parent
        anchors.bottomMargin: knoppies.height + 24
        fillMode: VideoOutput.PreserveAspectFit
    }

    RowLayout {
        id: knoppies
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 12

        Button {
            objectName: "kanselleer"
            Layout.fillWidth: true
            text: venster.kanselleerTeks
            onClicked: venster.kanselleer()
        }
        Button {
            objectName: "neem"
            Layout.fillWidth: true
            text: venster.neemTeks
            enabled: venster.gereed
            onClicked: venster.neem()
        }
    }
}
