import QtQuick
import Brenvala

// The tagline under the wordmark.
Byskrif {
    objectName: "leuse"
    text: Kit.tr("Wat los ons vir die kelner?", "What do we leave the waiter?")
    font.pixelSize: Kit.sp(14)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible
}
