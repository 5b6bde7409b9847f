import QtQuick
import QtQuick.Dialogs
import Brenvala

// The desktop's save dialog for StoorDialoog's question: the suggested file in its
// folder, a filter for its kind; it confirms before replacing a file.
FileDialog {
    objectName: "stoorDialoog"
    title: Kit.tr("Stoor as lêer", "Save as a file")
    fileMode: FileDialog.SaveFile
    // Qt's own dialog says "Open" and speaks English otherwise.
    acceptLabel: Kit.tr("Stoor", "Save")
    rejectLabel: Kit.tr("Kanselleer", "Cancel")
    currentFolder: StoorDialoog.gids
    selectedFile: StoorDialoog.voorstel
    nameFilters: StoorDialoog.filters
    Component.onCompleted: open()
    onAccepted: StoorDialoog.gekies(selectedFile)
    onRejected: StoorDialoog.gekanselleer()
}
