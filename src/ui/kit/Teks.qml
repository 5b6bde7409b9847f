import QtQuick
import Brenvala

// Body text, shown as typed: ink, 15 sp, wrapping at word ends.
Text {
    textFormat: Text.PlainText
    color: Kleur.ink
    font.pixelSize: Kit.sp(15)
    wrapMode: Text.Wrap
}
