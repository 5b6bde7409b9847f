import QtQuick
import Brenvala

// The app-level dialogs of the root screen `app`, each created only while its condition
// holds; a dialog opened later lies above the earlier ones, so `bo` follows the later
// conditions. Loaded by App when the first one is needed.
Item {
    required property Item app

    Loader {
        active: app.foutverslagOop
        sourceComponent: AppDialoog {
            objectName: "foutverslag"
            visible: true
            bo: !app.voorstelOop && !app.betaalOop && !app.merkBetaalOop && !app.opdateringOop
            titel: Kit.tr("Foutverslag", "Error report")
            bevestig: Kit.tr("Stuur verslag", "Send report")
            afwys: Kit.tr("Nee dankie", "No thanks")
            onBevestigd: app.beheer.foutverslagStuur()
            onAfgewys: app.beheer.foutverslagNee()
            onWeg: app.beheer.foutverslagWeg()
        }
    }
    Loader {
        active: app.voorstelOop
        sourceComponent: AppDialoog {
            objectName: "voorstel"
            visible: true
            bo: !app.betaalOop && !app.merkBetaalOop && !app.opdateringOop
            titel: app.beheer ? app.beheer.voorstelTitel : ""
            teks: app.beheer ? app.beheer.voorstelTeks : ""
            bevestig: Kit.tr("Maak oop", "Open")
            afwys: Kit.tr("Nie nou nie", "Not now")
            onBevestigd: app.beheer.voorstelMaakOop()
            onAfgewys: app.beheer.voorstelNieNou()
            onWeg: app.beheer.voorstelNieNou()
        }
    }
    Loader {
        active: app.betaalOop
        sourceComponent: AppDialoog {
            objectName: "betaal"
            visible: true
            bo: !app.merkBetaalOop && !app.opdateringOop
            titel: Kit.tr("⚠️ Ander betaalbesonderhede", "⚠️ Different payment details")
            bevestig: Kit.tr("Hou die vorige", "Keep the previous")
            afwys: Kit.tr("Die nuwes is reg", "The new ones are right")
            onBevestigd: app.beheer.betaalHouVorige()
            onAfgewys: app.beheer.betaalNuwesReg()
            onWeg: app.beheer.betaalWeg()

            Flickable {
                width: parent ? parent.width : 0
                height: Math.min(lyne.implicitHeight, 320)
                contentHeight: lyne.implicitHeight
                clip: true
                Column {
                    id: lyne
                    width: parent.width
                    Text {
                        width: parent.width
                        text: app.beheer ? app.beheer.betaalWaarskuwing : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Kleur.ink
                        font.pixelSize: Kit.sp(14)
                    }
                    Text {
                        text: Kit.tr("\nVroeër:", "\nBefore:")
                        textFormat: Text.PlainText
                        color: Kleur.grys
                        font.weight: Font.Bold
                        font.pixelSize: Kit.sp(14)
                    }
                    Repeater {
                        model: app.beheer ? app.beheer.betaalVroeer : []
                        Text {
                            required property string modelData
                            text: modelData
                            textFormat: Text.PlainText
                            color: Kleur.ink
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: Kit.sp(14)
                        }
                    }
                    Text {
                        text: Kit.tr("\nIn hierdie boodskap:", "\nIn this message:")
                        textFormat: Text.PlainText
                        color: Kleur.grys
                        font.weight: Font.Bold
                        font.pixelSize: Kit.sp(14)
                    }
                    Repeater {
                        model: app.beheer ? app.beheer.betaalNuut : []
                        Text {
                            required property string modelData
                            text: modelData
                            textFormat: Text.PlainText
                            color: Kleur.tamatie
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: Kit.sp(14)
                        }
                    }
                }
            }
        }
    }
    Loader {
        active: app.merkBetaalOop
        sourceComponent: AppDialoog {
            objectName: "merkBetaal"
            visible: true
            bo: !app.opdateringOop
            titel: Kit.tr("Merk as betaal?", "Mark as paid?")
            teks: app.beheer ? app.beheer.merkBetaalTeks : ""
            bevestig: Kit.tr("Merk as betaal", "Mark as paid")
            afwys: Kit.tr("Nie nou nie", "Not now")
            onBevestigd: app.beheer.merkAsBetaal()
            onAfgewys: app.beheer.merkNieNou()
            onWeg: app.beheer.merkNieNou()
        }
    }
    Loader {
        active: app.opdateringOop
        sourceComponent: AppDialoog {
            objectName: "opdatering"
            visible: true
            titel: app.beheer ? app.beheer.opdateringTitel : ""
            teks: app.beheer ? app.beheer.opdateringTeks : ""
            bevestig: Kit.tr("Laai af", "Download")
            afwys: "Later"
            onBevestigd: app.beheer.opdateringLaaiAf()
            onAfgewys: app.beheer.opdateringLater()
            onWeg: app.beheer.opdateringLater()
        }
    }
}
