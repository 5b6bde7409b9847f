import QtQuick
import QtQuick.Layouts
import Brenvala

// The frame of a sub-screen: a top row with the round back button and the title (and
// the screen's own actions), a scrolling body and an optional bar pinned to the bottom,
// each in a column that stops growing at Kit.maksKolom and stays centred.
Rectangle {
    id: root

    property string titel
    property alias aksies: aksieRy.data
    property alias voet: voetKolom.data
    default property alias inhoud: kolom.data
    readonly property alias lyf: lyf
    readonly property alias terugKnop: terugKnop
    // A footer whose content is all hidden counts as none.
    readonly property bool heeftVoet: voetKolom.children.length > 0 && voetKolom.height > 0
    // The window names the screen by this title.
    readonly property string skermTitel: titel
    signal terug()

    anchors.fill: parent
    color: Kleur.papier

    // The keys a focused control leaves over scroll the body.
    Keys.onPressed: (e) => { e.accepted = root.blaai(e.key) }
    function blaai(sleutel) {
        const maks = Math.max(0, lyf.contentHeight - lyf.height)
        const bladsy = Math.max(48, lyf.height - 48)
        let y = lyf.contentY
        if (sleutel === Qt.Key_Up)
            y -= 48
        else if (sleutel === Qt.Key_Down)
            y += 48
        else if (sleutel === Qt.Key_PageUp)
            y -= bladsy
        else if (sleutel === Qt.Key_PageDown)
            y += bladsy
        else if (sleutel === Qt.Key_Home)
            y = 0
        else if (sleutel === Qt.Key_End)
            y = maks
        else
            return false
        lyf.contentY = Math.max(0, Math.min(maks, y))
        return true
    }

    Item {
        id: kop
        width: root.width
        height: ry.height + 14 + 6

        RowLayout {
            id: ry
            width: Kit.kolomWydte(root.width, 18)
            x: (root.width - width) / 2
            y: 14
            spacing: 0

            RondeIkoonKnoppie {
                id: terugKnop
                objectName: "terug"
                Accessible.name: Kit.tr("Terug", "Back")
                onClicked: root.terug()
                Ikoon {
                    naam: "arrow_back"
                    kleur: Kleur.ink
                    spieel: true
                }
            }
            Item {
                implicitWidth: 14
            }
            Titel {
                id: titelTeks
                objectName: "titel"
                Layout.fillWidth: true
                text: root.titel
                font.pixelSize: Kit.grootPx(26)
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.grootPx(30)
                maximumLineCount: 2
                elide: Text.ElideNone
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
            }
            Row {
                id: aksieRy
            }
        }
    }

    Flickable {
        id: lyf
        objectName: "lyf"
        y: kop.height
        width: root.width
        height: (root.heeftVoet ? voetBalk.y : root.height) - y
        clip: true
        contentWidth: width
        contentHeight: kolom.height + 12 + 24
        boundsBehavior: Flickable.StopAtBounds
        // What scrolls into view shows for a screen reader too.
        Component.onCompleted: Toegang.volgBlad(lyf)

        Column {
            id: kolom
            objectName: "kolom"
            width: Kit.kolomWydte(lyf.width, 22)
            x: (lyf.width - width) / 2
            y: 12
        }
    }

    Rectangle {
        id: voetBalk
        // Shown always, so that a footer's own content decides whether there is one.
        width: root.width
        height: root.heeftVoet ? voetKolom.height + 24 : 0
        clip: true
        y: root.height - height
        color: Kleur.papier

        Column {
            id: voetKolom
            width: Kit.kolomWydte(root.width, 22)
            x: (root.width - width) / 2
            y: 12
        }
    }
}
