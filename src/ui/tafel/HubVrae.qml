import QtQuick
import Brenvala

// The table hub's two questions, each shown while its flag in the hub's model is set.
Item {
    id: root

    required property TafelHubModel hub

    // Qt 6.4's Loader cannot create a component bound to this file (pragma ComponentBehavior),
    // so the loaded content reads the ids outside it.
    // qmllint disable unqualified
    Loader {
        active: root.hub.vraGooiWeg
        sourceComponent: GooiRekeningWegDialoog {
            objectName: "hubGooiWegDialoog"
            gedeel: root.hub.gedeel
            onGooiWeg: root.hub.gooiWegBevestig()
            onKanselleer: root.hub.gooiWegKanselleer()
        }
    }
    Loader {
        active: root.hub.vraVerlaat
        sourceComponent: BevestigDialoog {
            objectName: "hubVerlaatDialoog"
            titel: Kit.tr("Verlaat die tafel?", "Leave the table?")
            teks: Kit.tr("Jou keuses vir hierdie rekening word op hierdie rekenaar uitgevee. Jy kan weer aansluit met die QR-kode of boodskap.",
                         "Your picks for this bill are deleted from this computer. You can join again with the QR code or message.")
            bevestig: Kit.tr("Verlaat", "Leave")
            onBevestigd: root.hub.verlaatBevestig()
            onKanselleer: root.hub.verlaatKanselleer()
        }
    }
}
