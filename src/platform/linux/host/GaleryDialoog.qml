import QtQuick
import QtQuick.Dialogs

// The picture file dialog of the photo reader; its folder, title and filters come
// from the reader.
FileDialog {
    fileMode: FileDialog.OpenFile
}
