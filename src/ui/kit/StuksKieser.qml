import QtQuick
import Brenvala

// A counter: "−", the caller's text, "+". Each working tap reports waarde ∓ 1 through
// change(nuut); the stepper keeps no count of its own and never clamps.
Row {
    id: root

    property int waarde
    property int min
    property int maks
    property string etiket
    // The room the row may take; a long text wraps within it.
    property real maksBreedte: parent ? parent.width : 1e9
    signal change(int nuut)

    // With either button focused the arrow keys count up and down; a button about to be
    // disabled hands the keyboard focus to the other.
    function tree(n) {
        const weg = n === min ? minderKnop : n === maks ? meerKnop : null
        if (weg && weg.activeFocus)
            (weg === minderKnop ? meerKnop : minderKnop).forceActiveFocus(weg.muisFokus ? Qt.MouseFocusReason : Qt.TabFocusReason)
        change(n)
    }
    Keys.onPressed: (e) => {
        if (e.key === Qt.Key_Up || e.key === Qt.Key_Right)
            meerKnop.druk()
        else if (e.key === Qt.Key_Down || e.key === Qt.Key_Left)
            minderKnop.druk()
        else
            return
        e.accepted = true
    }

    component Stap: Drukknop {
        id: stap
        property string teken
        width: 44
        height: 44
        padding: 0
        readonly property color kleur: enabled ? Kleur.ink : Kleur.lyn
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.Button
        background: Rectangle {
            radius: width / 2
            color: stap.pressed ? Qt.rgba(Kleur.ink.r, Kleur.ink.g, Kleur.ink.b, 0.12) : "transparent"
            border.width: 1
            border.color: stap.kleur
        }
        contentItem: Teks {
            text: stap.teken
            wrapMode: Text.NoWrap
            color: stap.kleur
            font.pixelSize: Kit.sp(20)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }

    Stap {
        id: minderKnop
        objectName: "minder"
        teken: "\u2212"
        enabled: root.waarde > root.min
        Accessible.name: Kit.tr("Minder", "Fewer")
        // The count the buttons change, read with each as it takes the focus.
        Accessible.description: root.etiket
        onClicked: root.tree(root.waarde - 1)
    }
    Teks {
        objectName: "etiket"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(84, Math.min(implicitWidth, root.maksBreedte - 88))
        leftPadding: 8
        rightPadding: 8
        text: root.etiket
        font.pixelSize: Kit.sp(14)
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        // Read as text; a change is announced politely.
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible

        // Only a change is said, not the label the stepper first shows.
        Kennis {
            id: etiketKennis
            objectName: "etiketKennis"
        }
        Connections {
            target: root
            function onEtiketChanged() { etiketKennis.se(root.etiket) }
        }
    }
    Stap {
        id: meerKnop
        objectName: "meer"
        teken: "+"
        enabled: root.waarde < root.maks
        Accessible.name: Kit.tr("Meer", "More")
        Accessible.description: root.etiket
        onClicked: root.tree(root.waarde + 1)
    }
}
