import QtQuick
import Brenvala

// A slider from plain Qt Quick items: `value` comes from the caller (a binding to the
// state), a drag, a tap on the track, the arrow keys, Home and End, and a screen
// reader's increase and decrease actions and value report the wanted value, snapped to
// `stepSize`, through `moved`; the handle follows once the caller's state does.
// `background` and `handle` are placed by the caller with `visualPosition`.
Item {
    id: root

    property real from: 0
    property real to: 1
    property real stepSize: 0
    property real value: 0
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property Item background: null
    property Item handle: null
    readonly property real availableWidth: Math.max(0, width - leftPadding - rightPadding)
    readonly property real availableHeight: Math.max(0, height - topPadding - bottomPadding)
    readonly property real position: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
    readonly property real visualPosition: LayoutMirroring.enabled ? 1 - position : position
    readonly property bool pressed: area.pressed
    // A screen reader reads the value, range and step times this, and `spraakWaarde`
    // (when set) as the value's text.
    property real spraakFaktor: 1
    property string spraakWaarde
    property bool muisFokus: false
    readonly property int toegangSoort: Toegang.Skuif
    signal moved(real waarde)

    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.focusable: true
    Accessible.ignored: !visible
    onValueChanged: Toegang.meldWaarde(root)
    onActiveFocusChanged: {
        if (activeFocus)
            Kit.wysInBlad(root)
        else
            muisFokus = false
    }

    // The value within the range, on a step.
    function gesnap(v: real): real {
        const binne = Math.max(Math.min(from, to), Math.min(Math.max(from, to), v))
        return stepSize > 0 ? from + Math.round((binne - from) / stepSize) * stepSize : binne
    }
    function stap(rigting: int): void {
        const grootte = stepSize > 0 ? stepSize : (to - from) / 100
        vra(value + rigting * grootte)
    }
    function vra(v: real): void {
        const n = gesnap(v)
        if (n !== value)
            moved(n)
    }
    function vanPlek(x: real): real {
        const deel = availableWidth > 0 ? Math.max(0, Math.min(1, (x - leftPadding) / availableWidth)) : 0
        return from + (LayoutMirroring.enabled ? 1 - deel : deel) * (to - from)
    }

    Keys.onPressed: (e) => {
        const agteruit = LayoutMirroring.enabled
        if (e.key === Qt.Key_Right || e.key === Qt.Key_Up)
            stap(e.key === Qt.Key_Right && agteruit ? -1 : 1)
        else if (e.key === Qt.Key_Left || e.key === Qt.Key_Down)
            stap(e.key === Qt.Key_Left && agteruit ? 1 : -1)
        else if (e.key === Qt.Key_Home)
            vra(from)
        else if (e.key === Qt.Key_End)
            vra(to)
        else
            return
        e.accepted = true
    }

    onBackgroundChanged: if (background) background.parent = root
    onHandleChanged: if (handle) handle.parent = root
    Component.onCompleted: {
        if (background)
            background.parent = root
        if (handle)
            handle.parent = root
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // A page around it may take a vertical drag until this one has moved sideways.
        property real beginX: 0
        onPressed: (muis) => {
            beginX = muis.x
            preventStealing = false
            root.muisFokus = true
            root.forceActiveFocus(Qt.MouseFocusReason)
            root.vra(root.vanPlek(muis.x))
        }
        onPositionChanged: (muis) => {
            if (!pressed)
                return
            if (Math.abs(muis.x - beginX) > Qt.styleHints.startDragDistance)
                preventStealing = true
            root.vra(root.vanPlek(muis.x))
        }
        onReleased: preventStealing = false
        onCanceled: preventStealing = false
    }
    FokusRing {
        teiken: root
        rondheid: height / 2
        wys: root.activeFocus && !root.muisFokus
    }
}
