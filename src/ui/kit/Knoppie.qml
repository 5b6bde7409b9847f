import QtQuick
import Brenvala

// The app's text button: a full-width rounded slab in one of three looks, greyed
// while `aan` is false. Its spoken label leaves out emoji.
Drukknop {
    id: root

    property string teks
    property int styl: KnoppieStyl.Ink
    property bool aan: true
    property real hoogte: 56

    readonly property color vul: !aan ? Kleur.lyn
                                      : styl === KnoppieStyl.Tamatie ? Kleur.tamatie
                                      : styl === KnoppieStyl.Lyn ? "transparent" : Kleur.ink
    readonly property color etiketKleur: !aan ? Kleur.grys
                                              : styl === KnoppieStyl.Tamatie ? Kleur.opTamatie
                                              : styl === KnoppieStyl.Lyn ? Kleur.ink : Kleur.papier
    readonly property color rand: !aan ? Kleur.lyn
                                       : styl === KnoppieStyl.Tamatie ? Kleur.tamatie
                                       : styl === KnoppieStyl.Lyn ? Kleur.lyn : Kleur.ink

    enabled: aan
    width: parent ? parent.width : implicitWidth
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    implicitWidth: etiket.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(hoogte, etiket.implicitHeight + topPadding + bottomPadding)

    Accessible.role: Accessible.Button
    Accessible.name: Kit.sonderEmoji(teks)

    background: Rectangle {
        radius: 16
        color: root.vul
        border.width: 1
        border.color: root.rand

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: root.etiketKleur
            opacity: root.pressed ? 0.12 : 0
        }
    }

    contentItem: Item {
        Teks {
            id: etiket
            anchors.centerIn: parent
            width: parent.width
            text: root.teks
            color: root.etiketKleur
            font.pixelSize: Kit.sp(16)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
