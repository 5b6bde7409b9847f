pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The settings: profile, language, theme, private layout, VAT, internet, download link
// and the information pages. Every accepted edit leaves at once through the model.
Item {
    id: root

    required property InstellingsModel model

    component Gat: Item {
        property real h
        width: 1
        height: h
    }
    component Kop: Teks {
        width: parent ? parent.width : implicitWidth
        color: Kleur.tamatie
        font.pixelSize: Kit.sp(12)
        font.weight: Font.Bold
        font.letterSpacing: Kit.sp(1.5)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    component Beskrywing: Byskrif {
        width: parent ? parent.width : implicitWidth
        font.pixelSize: Kit.sp(14)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(20)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SkermRaam {
        id: raam
        objectName: "raam"
        titel: Kit.tr("Instellings", "Settings")
        onTerug: root.model.terug()

        Gat { h: 14 }
        Kop { text: Kit.tr("MY PROFIEL", "MY PROFILE") }
        Gat { h: 10 }
        ProfielRy {
            objectName: "profielRy"
            letter: root.model.avatar
            naam: root.model.profielNaam
            tweede: root.model.profielTweede
            onClicked: root.model.profiel()
        }

        Gat { h: 30 }
        Kop { text: "TAAL · LANGUAGE" }
        Gat { h: 12 }
        AanpasRy {
            spasie: 10
            BtwModusKaart {
                objectName: "taalAf"
                AanpasRy.gewig: 1
                titel: "Afrikaans"
                teks: "Die app praat Afrikaans"
                minReels: 1
                gekies: root.model.taal === Taal.AF
                onClicked: root.model.kiesTaal(Taal.AF)
            }
            BtwModusKaart {
                objectName: "taalEn"
                AanpasRy.gewig: 1
                titel: "English"
                teks: "The app speaks English"
                minReels: 1
                gekies: root.model.taal === Taal.EN
                onClicked: root.model.kiesTaal(Taal.EN)
            }
        }

        Gat { h: 30 }
        Kop { text: Kit.tr("VOORKOMS", "APPEARANCE") }
        Gat { h: 4 }
        Beskrywing {
            text: Kit.tr("Kies hoe Brenvala lyk. Donker is lekker vir 'n dowwe restaurant.",
                         "Choose how Brenvala looks. Dark is nice in a dim restaurant.")
        }
        Gat { h: 14 }
        AanpasRy {
            spasie: 10
            Repeater {
                model: Kit.temaKeuses
                TemaKaart {
                    required property int modelData
                    objectName: "tema_" + TemaStaat.naam(modelData)
                    AanpasRy.gewig: 1
                    keuse: modelData
                    gekies: root.model.tema === modelData
                    onClicked: root.model.kiesTema(modelData)
                }
            }
        }

        Gat { h: 30 }
        Kop { text: Kit.tr("UITLEG VAN PRIVAAT", "PRIVATE LAYOUT") }
        Gat { h: 4 }
        Beskrywing {
            text: Kit.tr("Kies hoe die tuisskerm in Privaat-modus lyk. Die berekening bly dieselfde.",
                         "Choose how the home screen looks in Private mode. The maths stays the same.")
        }
        Gat { h: 12 }
        // The three cards are one group of choices: one Tab stop, the arrows between them.
        Column {
            id: uitlegGroep
            width: parent.width
            Repeater {
                model: [Uitleg.STANDAARD, Uitleg.KOMPAK, Uitleg.SAKREKENAAR]
                Column {
                    id: uitlegKaart
                    required property int index
                    required property int modelData
                    width: parent.width
                    BtwModusKaart {
                        objectName: "uitleg" + uitlegKaart.index
                        groep: uitlegGroep
                        width: parent.width
                        minReels: 1
                        titel: [Kit.tr("Standaard", "Standard"), Kit.tr("Kompak", "Compact"),
                                Kit.tr("Sakrekenaar", "Calculator")][uitlegKaart.index]
                        teks: [Kit.tr("Die gewone Brenvala-skerm, stap vir stap met die strokie onder.",
                                      "The usual Brenvala screen, step by step with the slip below."),
                               Kit.tr("Alles op een skerm sonder om te rol. Vinnig vir een rekening.",
                                      "Everything on one screen without scrolling. Quick for one bill."),
                               Kit.tr("'n Volle sakrekenaar: tel, trek af, maal, deel, %, hakies en geheue. Die antwoord is die rekening.",
                                      "A full calculator: add, subtract, multiply, divide, %, brackets and memory. The answer is the bill.")][uitlegKaart.index]
                        gekies: root.model.uitleg === uitlegKaart.modelData
                        onClicked: root.model.kiesUitleg(uitlegKaart.modelData)
                    }
                    Gat { h: 8 }
                }
            }
        }
        Gat { h: 32 }

        // VAT
        Kop { text: Kit.tr("BELASTING (BTW)", "TAX (VAT)") }
        Gat { h: 4 }
        Beskrywing {
            text: Kit.tr("In Suid-Afrika is pryse op die rekening gewoonlik reeds met BTW. Brenvala word altyd op die bedrag ná BTW bereken.",
                         "In South Africa menu prices usually already include VAT. The tip is always calculated on the amount after VAT.")
        }
        Gat { h: 14 }
        Rectangle {
            width: parent.width
            height: Math.max(koersKolom.implicitHeight, koersVeld.implicitHeight) + 20
            radius: 18
            color: Kleur.strokie
            border.width: 1
            border.color: Kleur.lyn
            Column {
                id: koersKolom
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32 - 76 - 6 - persent.width
                Teks {
                    width: parent.width
                    text: Kit.tr("BTW-koers", "VAT rate")
                    font.weight: Font.Bold
                }
                Byskrif {
                    width: parent.width
                    text: Kit.tr("Suid-Afrika: 15% · 0 vir geen BTW", "South Africa: 15% · 0 for no VAT")
                    font.pixelSize: Kit.sp(12)
                }
            }
            Veld {
                id: koersVeld
                objectName: "koers"
                anchors.right: persent.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                waarde: root.model.koersTeks
                plekhouer: "15"
                etiket: Kit.tr("BTW-koers", "VAT rate")
                mono: true
                regs: true
                sleutelbord: Qt.ImhFormattedNumbersOnly
                onChange: function (teks) { root.model.koersGeredigeer(teks) }
                onKlaar: root.model.koersKlaar()
                Connections {
                    target: koersVeld.invoer
                    function onActiveFocusChanged() {
                        if (koersVeld.invoer.activeFocus)
                            root.model.koersBegin()
                        else
                            root.model.koersKlaar()
                    }
                }
            }
            Bedrag {
                id: persent
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "%"
                font.pixelSize: Kit.sp(16)
            }
        }
        Teks {
            objectName: "teHoog"
            visible: root.model.teHoog
            width: parent.width
            leftPadding: 4
            topPadding: 4
            text: Kit.tr("Die BTW-koers kan nie meer as 50% wees nie. Die vorige koers bly.",
                         "The VAT rate can't be more than 50%. The previous rate stays.")
            color: Kleur.tamatie
            font.pixelSize: Kit.sp(12)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Gat { h: 10 }
        Teks {
            width: parent.width
            leftPadding: 4
            text: Kit.tr("Die bedrag wat ek intik…", "The amount I type…")
            font.pixelSize: Kit.sp(14)
        }
        Gat { h: 8 }
        AanpasRy {
            spasie: 10
            BtwModusKaart {
                objectName: "btwIn"
                AanpasRy.gewig: 1
                titel: Kit.tr("sluit BTW in", "includes VAT")
                teks: Kit.tr("Verstek. Die strokie wys hoeveel BTW in die totaal is.",
                             "Default. The slip shows how much VAT is in the total.")
                gekies: root.model.btwIngesluit
                onClicked: root.model.kiesIngesluit(true)
            }
            BtwModusKaart {
                objectName: "btwUit"
                AanpasRy.gewig: 1
                titel: Kit.tr("is sonder BTW", "excludes VAT")
                teks: Kit.tr("BTW word bo-op die bedrag bygevoeg.", "VAT is added on top of the amount.")
                gekies: !root.model.btwIngesluit
                onClicked: root.model.kiesIngesluit(false)
            }
        }
        Gat { h: 30 }

        // Internet
        Kop { text: "INTERNET" }
        Gat { h: 4 }
        Beskrywing {
            text: Kit.tr("Brenvala werk sonder internet. Met internet kan dit net hierdie twee dinge doen:",
                         "Brenvala works without internet. With internet it can only do these two things:")
        }
        Gat { h: 12 }
        SkakelKaart {
            objectName: "lewendigeTafels"
            width: parent.width
            titel: Kit.tr("Lewendige tafels", "Live tables")
            teks: root.model.lewendigTeks
            aan: root.model.lewendig
            onChange: function (aan) { root.model.wisselLewendig(aan) }
        }
        Gat { h: 8 }
        SkakelKaart {
            objectName: "opdateringKyk"
            width: parent.width
            titel: Kit.tr("Kyk vir opdaterings", "Check for updates")
            teks: root.model.opdateringTeks
            aan: root.model.opdateringKyk
            onChange: function (aan) { root.model.wisselOpdateringKyk(aan) }
        }
        Gat { h: 4 }
        Skakel {
            objectName: "kykNou"
            onClicked: root.model.kykNou()
            contentItem: Teks {
                text: Kit.tr("Kyk nou vir 'n opdatering", "Check for an update now")
                wrapMode: Text.NoWrap
                color: Kleur.tamatie
                font.pixelSize: Kit.sp(14)
                font.weight: Font.DemiBold
            }
        }
        Gat { h: 30 }

        // Download link
        Kop { text: Kit.tr("DEEL DIE APP", "SHARE THE APP") }
        Gat { h: 4 }
        Beskrywing { text: root.model.aflaaiUitleg }
        Gat { h: 10 }
        Veld {
            objectName: "aflaai"
            width: parent.width
            waarde: root.model.skakelTeks
            plekhouer: root.model.verstekAflaai
            etiket: Kit.tr("Deel die app", "Share the app")
            sleutelbord: Qt.ImhUrlCharactersOnly
            onChange: function (teks) { root.model.aflaaiGeredigeer(teks) }
        }
        Teks {
            objectName: "aflaaiTerugvoer"
            width: parent.width
            topPadding: 4
            text: root.model.terugvoer
            color: root.model.terugvoerFout ? Kleur.tamatie : Kleur.grys
            font.pixelSize: Kit.sp(12)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Gat { h: 30 }

        Kop { text: Kit.tr("PRIVAATHEID EN INLIGTING", "PRIVACY AND INFO") }
        Gat { h: 10 }
        InfoRy {
            objectName: "privaatheid"
            titel: Kit.tr("Privaatheid & voorwaardes", "Privacy & terms")
            onderskrif: Kit.tr("Wat ons stoor, wat gedeel word, en jou regte", "What we store, what gets shared, and your rights")
            onClicked: root.model.privaatheid()
        }
        Gat { h: 8 }
        InfoRy {
            objectName: "oor"
            titel: Kit.tr("Oor Brenvala", "About Brenvala")
            onderskrif: Kit.tr("Wat's nuut, terugvoer en lisensies", "What's new, feedback and licences")
            onClicked: root.model.oor()
        }
        Gat { h: 40 }
        Bedrag {
            objectName: "weergawe"
            width: parent.width
            text: root.model.weergaweReel
            color: Kleur.grys
            font.pixelSize: Kit.sp(13)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Byskrif {
            objectName: "voet"
            width: parent.width
            text: root.model.voetTeks
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Gat { h: 30 }
    }
}
