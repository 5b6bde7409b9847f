import QtQuick
import Brenvala

// The header's round buttons: start over (when offered), history and settings. A row
// of four (with the layout chooser) shrinks to 44 with 6 between; else 48 with 8.
Row {
    id: root

    property bool metBeginOor: true
    // The layout chooser, when the caller gives one; it is sized like the others.
    property Component uitlegKnoppie: null
    readonly property bool vol: metBeginOor && uitlegKnoppie !== null
    readonly property real grootte: vol ? 44 : 48

    signal instellings()
    signal geskiedenis()
    signal beginOor()

    spacing: vol ? 6 : 8

    Loader {
        active: root.uitlegKnoppie !== null
        visible: active
        // Sized: the chooser it makes takes the row's size.
        width: root.grootte
        height: root.grootte
        sourceComponent: root.uitlegKnoppie
    }
    RondeIkoonKnoppie {
        objectName: "beginOor"
        visible: root.metBeginOor
        grootte: root.grootte
        Accessible.name: Kit.tr("Begin oor", "Start over")
        onClicked: root.beginOor()
        Ikoon { naam: "refresh"; grootte: 20 }
    }
    RondeIkoonKnoppie {
        objectName: "geskiedenis"
        grootte: root.grootte
        Accessible.name: Kit.tr("Geskiedenis", "History")
        onClicked: root.geskiedenis()
        Ikoon { naam: "list"; grootte: 20; spieel: true }
    }
    RondeIkoonKnoppie {
        objectName: "instellings"
        grootte: root.grootte
        Accessible.name: Kit.tr("Instellings", "Settings")
        onClicked: root.instellings()
        Ikoon { naam: "settings"; grootte: 20 }
    }
}
