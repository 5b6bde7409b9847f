import QtQuick
import Brenvala

// A screen's title or a large display text, shown as typed: the word-mark serif, bold,
// ink, growing with the font scale only up to grootSp's cap, wrapping at word ends.
Text {
    textFormat: Text.PlainText
    color: Kleur.ink
    font.family: Kit.wordmark
    font.pixelSize: Kit.grootPx(22)
    font.weight: Font.Bold
    wrapMode: Text.Wrap
}
