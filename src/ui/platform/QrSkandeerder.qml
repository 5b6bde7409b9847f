import QtQuick
import QtMultimedia
import Brenvala

// The camera QR scanner: the live picture, filling its box and cropped, or the camera
// message when there is no camera or it would not start. `gelees` fires once with the
// text of the first code seen. The box is dark in every state: the message is white.
Rectangle {
    id: root

    signal gelees(string kode)
    readonly property bool geweier: kamera.geweier
    // Qt Quick's software renderer cannot draw a VideoOutput: there the frames come as
    // pictures.
    readonly property bool sagteware: GraphicsInfo.api === GraphicsInfo.Software

    color: "#ff000000"
    clip: true

    VideoOutput {
        id: beeld
        anchors.fill: parent
        visible: !kamera.geweier && !root.sagteware
        fillMode: VideoOutput.PreserveAspectCrop
    }
    RaamBeeld {
        id: prent
        anchors.fill: parent
        visible: !kamera.geweier && root.sagteware
        sny: true
    }

    QrKamera {
        id: kamera
        objectName: "kamera"
        voorskou: root.sagteware ? prent : beeld.videoSink
        onGelees: kode => root.gelees(kode)
    }

    Teks {
        objectName: "weier"
        visible: kamera.geweier
        anchors.fill: parent
        anchors.margins: 24
        // A computer often has no camera, and there is no permission to grant: the text
        // points to the picture and paste buttons beside the scanner.
        text: Kit.tr("Brenvala kan nie 'n kamera hier gebruik nie. Maak eerder 'n prent van die QR-kode oop, of plak die boodskap.",
                     "Brenvala can't use a camera here. Open a picture of the QR code instead, or paste the message.")
        color: "#ffffffff"
        font.pixelSize: Kit.sp(16)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
