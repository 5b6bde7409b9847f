import QtQuick
import Brenvala

// Gives the keyboard focus back to what had it when a dialog, panel or file dialog
// opened, once it closes (`oop` false, or this object gone). With `houer`, the dialog's
// content, the focus goes to its first control as it opens, however it was opened.
QtObject {
    id: root

    property bool oop: false
    property Item opener: null
    property Item houer: null

    onOopChanged: oop ? onthou() : terug()
    Component.onCompleted: if (oop) onthou()
    Component.onDestruction: terug()
    function onthou() {
        if (opener === null)
            opener = Toegang.fokus()
        if (houer !== null)
            Toegang.fokusEerste(houer, opener)
    }
    function terug() {
        if (opener !== null) {
            Toegang.gee(opener)
            opener = null
        }
    }
}
