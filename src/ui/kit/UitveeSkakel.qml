import QtQuick
import Brenvala

// A destructive link: a tap only asks, through BevestigDialoog; bevestigd() comes
// after the user confirms (the dialog is told to close first).
Skakel {
    id: root

    property string etiket
    property string titel
    property string teks
    property string bevestig
    property bool oop: false
    signal bevestigd()

    onClicked: oop = true

    contentItem: Teks {
        text: root.etiket
        color: Kleur.tamatie
        font.pixelSize: Kit.sp(13)
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
    }

    BevestigDialoog {
        objectName: "dialoog"
        visible: root.oop
        titel: root.titel
        teks: root.teks
        bevestig: root.bevestig
        onBevestigd: {
            root.oop = false
            root.bevestigd()
        }
        onKanselleer: root.oop = false
    }
}
