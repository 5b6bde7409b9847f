import QtQuick
import Brenvala

// The host's question before the bill is thrown away; `gedeel` when it is already at the table.
BevestigDialoog {
    property bool gedeel
    signal gooiWeg()

    titel: Kit.tr("Gooi die rekening weg?", "Discard the bill?")
    teks: gedeel
          ? Kit.tr("Die items en almal se keuses word uitgevee. Mense by die tafel sal weer moet aansluit as jy 'n nuwe rekening begin.",
                         "The items and everyone's picks will be deleted. People at the table will need to join again if you start a new bill.")
          : Kit.tr("Die gelese items word uitgevee, en jy begin skoon.",
                         "The scanned items will be deleted and you start fresh.")
    bevestig: Kit.tr("Gooi weg", "Discard")
    onBevestigd: gooiWeg()
}
