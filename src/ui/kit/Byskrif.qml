import QtQuick
import Brenvala

// A caption or secondary line, shown as typed: grey, 13 sp, wrapping at word ends.
Text {
    textFormat: Text.PlainText
    color: Kleur.grys
    font.pixelSize: Kit.sp(13)
    wrapMode: Text.Wrap
}
