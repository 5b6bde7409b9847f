import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Brenvala

// The camera window of the photo reader: the live picture and two buttons. The
// reader owns the camera and wires its picture into `uitset`.
Window {
    id: venster

    required property string titel
    required property string neemTeks
    required property string kanselleerTeks
    property bool gereed: false
    // Drawn by Qt Quick's software renderer, which cannot draw a VideoOutput: the frames
    // then come as pictures.
    property bool sagteware: false

    signal neem()
    signal kanselleer()

    readonly property QtObject uitset: venster.sagteware ? prent : video

    width: 720
    height: 620
    minimumWidth: 360
    minimumHeight: 320
    title: titel
    color: "black"

    onClosing: venster.kanselleer()

    VideoOutput {
        id: video
        visible: !venster.sagteware
        anchors.fill: parent
        anchors.bottomMargin: knoppies.height + 24
        fillMode: VideoOutput.PreserveAspectFit
    }
    RaamBeeld {
        id: prent
        visible: venster.sagteware
        anchors.fill: video
        sny: false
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
