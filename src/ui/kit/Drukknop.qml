import QtQuick
import Brenvala

// The base of the kit's buttons, from plain Qt Quick items so that the start needs no
// control module: a background under and a content item within the padding (both
// sized like a toolkit control's, and no implicit size of its own: a button that takes
// its content's sets it), `pressed` while a
// finger or mouse holds it inside or Space holds it, and `clicked` on a tap, on Space while it has the
// keyboard focus (or Enter), and on a screen reader's press action. A press takes the
// focus; focus from the keyboard shows a ring and scrolls the button into view.
Item {
    id: root

    property Item background: null
    property Item contentItem: null
    property string text
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)
    readonly property real availableHeight: Math.max(0, height - topPadding - bottomPadding)
    readonly property bool pressed: area.containsPress || sleutel
    property bool sleutel: false
    // The focus came from a press of the mouse or a finger: no ring then.
    property bool muisFokus: false
    // The radius the focus ring follows.
    property real rondheid: Kit.hoekRadius(background, 8)
    // Beside a button filled with the accent colour an accent ring would melt into it:
    // that ring is drawn in ink.
    readonly property color ringKleur: (background as Rectangle) && Qt.colorEqual((background as Rectangle).color, Kleur.tamatie)
        ? Kleur.ink : Kleur.tamatie
    // Our own accessibility interface (Toegang) answers for this item.
    readonly property int toegangSoort: Toegang.Knop
    // A radio button or a tab is one of a group: the choices of the same `groep` (by
    // default those beside it) are one Tab stop, the chosen one (the first while none
    // is), and the arrow keys move the choice within them.
    readonly property bool keuseLid: Accessible.role === Accessible.RadioButton || Accessible.role === Accessible.PageTab
    readonly property bool keuseAan: keuseLid && (Accessible.checked || Accessible.selected)
    property Item groep: parent
    signal clicked()

    // What a screen reader's press (or toggle) does.
    function druk() {
        if (enabled)
            clicked()
    }

    activeFocusOnTab: !keuseLid || ItemBoom.isKeuseTabStop(root, ItemBoom.keuseWeergawe)
    onKeuseLidChanged: ItemBoom.keuseVerander()
    onKeuseAanChanged: if (keuseLid) ItemBoom.keuseVerander()
    onVisibleChanged: if (keuseLid) ItemBoom.keuseVerander()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.ignored: !visible

    Keys.onPressed: (e) => {
        if (root.keuseLid && (e.key === Qt.Key_Left || e.key === Qt.Key_Up || e.key === Qt.Key_Right || e.key === Qt.Key_Down)) {
            const sy = e.key === Qt.Key_Left || e.key === Qt.Key_Right
            const vorentoe = e.key === Qt.Key_Right || e.key === Qt.Key_Down
            ItemBoom.skuifKeuse(root, vorentoe !== (sy && root.LayoutMirroring.enabled) ? 1 : -1)
            e.accepted = true
        } else if (e.key === Qt.Key_Space && !e.isAutoRepeat) {
            root.sleutel = true
            e.accepted = true
        } else if ((e.key === Qt.Key_Return || e.key === Qt.Key_Enter) && !e.isAutoRepeat) {
            e.accepted = true
            root.clicked()
        }
    }
    Keys.onReleased: (e) => {
        if (e.key === Qt.Key_Space && !e.isAutoRepeat && root.sleutel) {
            root.sleutel = false
            e.accepted = true
            root.clicked()
        }
    }
    onActiveFocusChanged: {
        if (activeFocus) {
            Kit.wysInBlad(root)
        } else {
            sleutel = false
            muisFokus = false
        }
    }
    onEnabledChanged: {
        if (!enabled)
            sleutel = false
        if (keuseLid)
            ItemBoom.keuseVerander()
        Toegang.meldAan(root)
    }

    // Placed when set, and once more when complete: a value given where the button is
    // declared may arrive before these handlers are connected.
    onBackgroundChanged: plaasAgtergrond()
    onContentItemChanged: plaasInhoud()
    Component.onCompleted: {
        plaasAgtergrond()
        plaasInhoud()
        if (keuseLid)
            ItemBoom.keuseVerander()
    }
    Component.onDestruction: if (keuseLid) ItemBoom.keuseVerander()
    function plaasAgtergrond() {
        if (!background)
            return
        background.parent = root
        background.z = -1
        background.x = 0
        background.y = 0
        background.width = Qt.binding(() => root.width)
        background.height = Qt.binding(() => root.height)
    }
    function plaasInhoud() {
        if (!contentItem)
            return
        contentItem.parent = root
        contentItem.x = Qt.binding(() => root.leftPadding)
        contentItem.y = Qt.binding(() => root.topPadding)
        contentItem.width = Qt.binding(() => root.availableWidth)
        contentItem.height = Qt.binding(() => root.availableHeight)
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: {
            root.muisFokus = true
            root.forceActiveFocus(Qt.MouseFocusReason)
        }
        onClicked: root.clicked()
    }
    FokusRing {
        teiken: root
        rondheid: root.rondheid
        kleur: root.ringKleur
        wys: root.activeFocus && !root.muisFokus
    }
}
