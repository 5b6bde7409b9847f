import QtQuick
import Brenvala

// What lies below the tip screen's first screenful, the receipt and the share button:
// built by the screen once its first frame is out.
Column {
    id: root

    required property TipModel model

    spacing: 0

    Receipt {
        objectName: "strokie"
        width: parent.width
        uitslag: root.model.uitslag
        tip: root.model.tip
    }
    Item { width: 1; height: 18 }
    ShareButton {
        objectName: "deel"
        width: parent.width
        aan: root.model.kanDeel
        onClicked: root.model.deel()
    }
}
