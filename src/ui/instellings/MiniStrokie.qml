import QtQuick
import Brenvala

// A tiny page with a receipt card on it, painted in a fixed palette.
Rectangle {
    id: root

    property palet kleure

    color: kleure.papier

    Rectangle {
        x: 8
        y: 8
        width: root.width - 16
        height: root.height - 16
        radius: 4
        clip: true
        color: root.kleure.strokie
        Column {
            x: 5
            y: 5
            width: parent.width - 10
            spacing: 4
            Rectangle { width: parent.width * 0.8; height: 3; color: root.kleure.lyn }
            Rectangle { width: parent.width * 0.6; height: 3; color: root.kleure.lyn }
            Rectangle { width: parent.width; height: 10; radius: 2; color: root.kleure.tamatie }
        }
    }
}
