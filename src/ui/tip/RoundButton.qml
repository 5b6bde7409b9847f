import QtQuick
import Brenvala

// A square stepper button: soft or strong accent while enabled, paper while not.
Drukknop {
    id: root

    property string teks
    property bool aan: true
    property bool sterk: false

    enabled: aan
    width: 56
    height: 56
    implicitWidth: 56
    implicitHeight: 56
    padding: 0
    Accessible.role: Accessible.Button
    Accessible.name: teks === "+" ? Kit.tr("Een persoon meer", "One more person")
                                  : Kit.tr("Een persoon minder", "One person fewer")

    background: Rectangle {
        readonly property color grond: !root.aan ? Kleur.papier : root.sterk ? Kleur.tamatie : Kleur.tamatieSag
        radius: 14
        // Pressed: a tenth of ink laid over it.
        color: root.pressed ? Qt.tint(grond, Qt.rgba(Kleur.ink.r, Kleur.ink.g, Kleur.ink.b, 0.1)) : grond
    }
    contentItem: Teks {
        text: root.teks
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !root.aan ? Kleur.lyn : root.sterk ? Kleur.opTamatie : Kleur.tamatie
        font.weight: Font.Bold
        font.pixelSize: Kit.grootPx(28)
    }
}
