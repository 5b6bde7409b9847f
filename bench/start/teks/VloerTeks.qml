import QtQuick

Window {
    width: 390
    height: 844
    visible: true

    Rectangle {
        anchors.fill: parent
        color: "#f4efe6"
    }

    Text {
        x: 24
        y: 48
        font.pixelSize: 16
        textFormat: Text.PlainText
        text: "Fooi en verdeling vir die tafel"
    }
}
