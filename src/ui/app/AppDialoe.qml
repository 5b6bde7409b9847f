import QtQuick
import Brenvala

// The app-level dialogs of `dialoe`, each created only while it is open; the one on top
// (`dialoe.bo`) takes Escape. The answers go to `antwoorde`.
// Loaded by App when the first one is needed.
Item {
    id: root

    required property DialoogRy dialoe
    required property DialoogAntwoorde antwoorde

    // Qt 6.4's Loader cannot create a component bound to this file (pragma ComponentBehavior),
    // so the loaded content reads the ids outside it.
    // qmllint disable unqualified
    Loader {
        active: root.dialoe.foutverslagOop
        sourceComponent: FoutverslagDialoog {
            bo: root.dialoe.bo === DialoogRy.Foutverslag
            onStuur: root.dialoe.foutverslagStuur()
            onNee: root.dialoe.foutverslagNee()
            onWeg: root.dialoe.foutverslagWeg()
        }
    }
    Loader {
        active: root.dialoe.voorstelOop
        sourceComponent: AppDialoog {
            objectName: "voorstel"
            visible: true
            bo: root.dialoe.bo === DialoogRy.Voorstel
            titel: root.dialoe.voorstelTitel
            teks: root.dialoe.voorstelTeks
            bevestig: Kit.tr("Maak oop", "Open")
            afwys: Kit.tr("Nie nou nie", "Not now")
            onBevestigd: root.antwoorde.voorstelMaakOop()
            onAfgewys: root.antwoorde.voorstelNieNou()
            onWeg: root.antwoorde.voorstelNieNou()
        }
    }
    Loader {
        active: root.dialoe.betaalOop
        sourceComponent: AppDialoog {
            id: betaal
            objectName: "betaal"
            visible: true
            bo: root.dialoe.bo === DialoogRy.Betaal
            titel: Kit.tr("⚠️ Ander betaalbesonderhede", "⚠️ Different payment details")
            bevestig: Kit.tr("Hou die vorige", "Keep the previous")
            afwys: Kit.tr("Die nuwes is reg", "The new ones are right")
            onBevestigd: root.antwoorde.betaalHouVorige()
            onAfgewys: root.antwoorde.betaalNuwesReg()
            onWeg: root.antwoorde.betaalWeg()

            Flickable {
                width: betaal.availableWidth
                // As much of the window as the rest of the dialog leaves; it scrolls beyond.
                height: Math.min(lyne.implicitHeight, Math.max(200, root.height - 420))
                contentHeight: lyne.implicitHeight
                clip: true
                Column {
                    id: lyne
                    width: betaal.availableWidth
                    Teks {
                        width: lyne.width
                        text: root.dialoe.betaalWaarskuwing
                        font.pixelSize: Kit.sp(14)
                    }
                    Byskrif {
                        text: Kit.tr("\nVroeër:", "\nBefore:")
                        font.weight: Font.Bold
                        font.pixelSize: Kit.sp(14)
                    }
                    Repeater {
                        model: root.dialoe.betaalVroeer
                        Bedrag {
                            required property string modelData
                            // A long line wraps within the dialog, a long number anywhere.
                            width: lyne.width
                            text: modelData
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            font.pixelSize: Kit.sp(14)
                        }
                    }
                    Byskrif {
                        text: Kit.tr("\nIn hierdie boodskap:", "\nIn this message:")
                        font.weight: Font.Bold
                        font.pixelSize: Kit.sp(14)
                    }
                    Repeater {
                        model: root.dialoe.betaalNuut
                        Bedrag {
                            required property string modelData
                            // A long line wraps within the dialog, a long number anywhere.
                            width: lyne.width
                            text: modelData
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            color: Kleur.tamatie
                            font.pixelSize: Kit.sp(14)
                        }
                    }
                }
            }
        }
    }
    Loader {
        active: root.dialoe.merkBetaalOop
        sourceComponent: AppDialoog {
            objectName: "merkBetaal"
            visible: true
            bo: root.dialoe.bo === DialoogRy.MerkBetaal
            titel: Kit.tr("Merk as betaal?", "Mark as paid?")
            teks: root.dialoe.merkBetaalTeks
            bevestig: Kit.tr("Merk as betaal", "Mark as paid")
            afwys: Kit.tr("Nie nou nie", "Not now")
            onBevestigd: root.antwoorde.merkAsBetaal()
            onAfgewys: root.antwoorde.merkNieNou()
            onWeg: root.antwoorde.merkNieNou()
        }
    }
    Loader {
        active: root.dialoe.opdateringOop
        sourceComponent: AppDialoog {
            objectName: "opdatering"
            visible: true
            bo: root.dialoe.bo === DialoogRy.Opdatering
            titel: root.dialoe.opdateringTitel
            teks: root.dialoe.opdateringTeks
            bevestig: Kit.tr("Laai af", "Download")
            afwys: "Later"
            onBevestigd: root.dialoe.opdateringLaaiAf()
            onAfgewys: root.dialoe.opdateringLater()
            onWeg: root.dialoe.opdateringLater()
        }
    }
    // qmllint enable unqualified
}
