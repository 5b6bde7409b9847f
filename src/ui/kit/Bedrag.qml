import QtQuick
import Brenvala

// An amount or a figure, shown as typed: monospaced, ink, 12 sp, on one line.
Text {
    textFormat: Text.PlainText
    color: Kleur.ink
    font.family: Kit.mono
    font.pixelSize: Kit.sp(12)
}
