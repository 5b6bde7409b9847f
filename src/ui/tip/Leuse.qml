import QtQuick
import Brenvala

// The tagline under the wordmark.
Text {
    objectName: "leuse"
    text: Kit.tr("Wat los ons vir die kelner?", "What do we leave the waiter?")
    textFormat: Text.PlainText
    color: Kleur.grys
    font.pixelSize: Kit.sp(14)
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible
}
