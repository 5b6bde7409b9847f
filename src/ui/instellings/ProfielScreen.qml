pragma ComponentBehavior: Bound
import QtQuick
import Brenvala

// The payment profile: about you, bank details, quick pay, whether the table sees them,
// a preview of what it sees, and delete. Only the save button hands the profile on.
Item {
    id: root

    required property ProfielModel model

    readonly property int woorde: Qt.ImhNone

    component Gat: Item {
        property real h
        width: 1
        height: h
    }

    SkermRaam {
        objectName: "raam"
        titel: Kit.tr("My profiel", "My profile")
        onTerug: root.model.terug()

        voet: Knoppie {
            objectName: "stoor"
            width: parent.width
            teks: root.model.eersteKeer ? Kit.tr("Stoor en gaan voort →", "Save and continue →") : Kit.tr("Stoor", "Save")
            styl: KnoppieStyl.Tamatie
            aan: root.model.kanStoor
            onClicked: root.model.stoor()
        }

        Byskrif {
            width: parent.width
            text: root.model.eersteKeer
                  ? Kit.tr("Vertel ons eers wie jy is. Jy hoef dit net een keer te doen.",
                           "First tell us who you are. You only need to do this once.")
                  : Kit.tr("Brenvala gebruik dit om jou naam vooraf in te vul, en (as jy wil) om mense te wys waarheen om jou te betaal.",
                           "Brenvala uses this to fill in your name, and (if you like) to show people where to pay you.")
            font.pixelSize: Kit.sp(14)
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(20)
        }
        Gat { h: 6 }
        Teks {
            width: parent.width
            text: Kit.tr("🔒 Word net op hierdie rekenaar gestoor.", "🔒 Stored only on this computer.")
            font.pixelSize: Kit.sp(13)
            font.weight: Font.Medium
        }
        Gat { h: 22 }
        Etiket { teks: Kit.tr("Oor jou", "About you") }
        Gat { h: 8 }
        Etiketveld {
            objectName: "naam"
            etiket: Kit.tr("Naam *", "Name *")
            plekhouer: Kit.tr("bv. Variz", "e.g. Variz")
            sleutelbord: root.woorde
            waarde: root.model.naam
            onChange: function (teks) { root.model.stelNaam(teks) }
        }
        Gat { h: 10 }
        Etiketveld {
            objectName: "van"
            etiket: Kit.tr("Van", "Surname")
            plekhouer: Kit.tr("Opsioneel", "Optional")
            sleutelbord: root.woorde
            waarde: root.model.van
            onChange: function (teks) { root.model.stelVan(teks) }
        }
        Gat { h: 10 }
        Etiketveld {
            objectName: "selfoon"
            etiket: Kit.tr("Selfoon", "Cellphone")
            plekhouer: Kit.tr("Opsioneel, vir PayShap/e-Wallet", "Optional, for PayShap/e-Wallet")
            sleutelbord: Qt.ImhDialableCharactersOnly
            waarde: root.model.selfoon
            onChange: function (teks) { root.model.stelSelfoon(teks) }
        }

        Gat { h: 22 }
        Etiket { teks: Kit.tr("Bankbesonderhede (opsioneel)", "Bank details (optional)") }
        Byskrif {
            width: parent.width
            topPadding: 4
            text: Kit.tr("Vir wanneer jy die rekening betaal en die tafel jou moet terugbetaal.",
                         "For when you pay the bill and the table needs to pay you back.")
        }
        Gat { h: 10 }
        AanpasRy {
            objectName: "banke"
            spasie: 8
            Repeater {
                model: root.model.banke
                Keuse {
                    id: chip
                    required property int index
                    required property string modelData
                    objectName: "bank" + index
                    gekies: root.model.gekiesBank === index
                    onClicked: root.model.kiesBank(index)
                    contentItem: Rectangle {
                        implicitWidth: chipTeks.implicitWidth + 24
                        implicitHeight: Math.max(44, chipTeks.implicitHeight + 16)
                        radius: height / 2
                        color: chip.gekies ? Kleur.ink : Kleur.strokie
                        border.width: 1
                        border.color: chip.gekies ? Kleur.ink : Kleur.lyn
                        Teks {
                            id: chipTeks
                            anchors.centerIn: parent
                            text: chip.modelData === "Ander" ? Kit.tr("Ander", "Other") : chip.modelData
                            color: chip.gekies ? Kleur.papier : Kleur.ink
                            font.pixelSize: Kit.sp(13)
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
        Gat { h: 12 }
        Column {
            width: parent.width
            visible: root.model.vryBank
            Etiketveld {
                objectName: "vryBank"
                etiket: Kit.tr("Bank se naam", "Bank name")
                plekhouer: Kit.tr("Watter bank?", "Which bank?")
                sleutelbord: root.woorde
                waarde: root.model.vryBankTeks
                onChange: function (teks) { root.model.stelVryBank(teks) }
            }
            Gat { h: 10 }
        }
        Etiketveld {
            objectName: "rekeninghouer"
            etiket: Kit.tr("Rekeninghouer", "Account holder")
            plekhouer: root.model.houerWenk
            sleutelbord: root.woorde
            waarde: root.model.rekeninghouer
            onChange: function (teks) { root.model.stelRekeninghouer(teks) }
        }
        Gat { h: 10 }
        Etiketveld {
            objectName: "rekeningnommer"
            etiket: Kit.tr("Rekeningnommer", "Account number")
            plekhouer: Kit.tr("bv. 62 1234 5678", "e.g. 62 1234 5678")
            sleutelbord: Qt.ImhDigitsOnly
            waarde: root.model.rekeningnommer
            onChange: function (teks) { root.model.stelRekeningnommer(teks) }
        }
        Gat { h: 10 }
        Etiketveld {
            objectName: "takkode"
            etiket: Kit.tr("Takkode", "Branch code")
            plekhouer: Kit.tr("Word ingevul as jy 'n bank kies", "Filled in when you pick a bank")
            sleutelbord: Qt.ImhDigitsOnly
            waarde: root.model.takkode
            onChange: function (teks) { root.model.stelTakkode(teks) }
        }

        Gat { h: 16 }
        Etiket { teks: Kit.tr("Vinnig betaal (opsioneel)", "Quick pay (optional)") }
        Byskrif {
            width: parent.width
            topPadding: 4
            bottomPadding: 10
            text: Kit.tr("PayShap betaal oombliklik van bank tot bank. Met 'n betaalskakel (bv. SnapScan, Zapper, Yoco of PayFast) kan mense met kaart betaal, en met Apple Pay, Google Pay of Samsung Pay as jou diens dit aanbied.",
                         "PayShap pays instantly from bank to bank. With a payment link (e.g. SnapScan, Zapper, Yoco or PayFast) people can pay by card, and with Apple Pay, Google Pay or Samsung Pay if your service offers it.")
            lineHeightMode: Text.FixedHeight
            lineHeight: Kit.sp(18)
        }
        Etiketveld {
            objectName: "payshap"
            etiket: Kit.tr("PayShap-ID (ShapID)", "PayShap ID (ShapID)")
            plekhouer: Kit.tr("bv. 0821234567@capitec", "e.g. 0821234567@capitec")
            sleutelbord: Qt.ImhEmailCharactersOnly
            waarde: root.model.payshap
            onChange: function (teks) { root.model.stelPayshap(teks) }
        }
        Foutjie {
            objectName: "payshapFout"
            visible: !root.model.payshapGeldig
            teks: Kit.tr("Net letters, syfers en . _ - + @, soos jou bank dit gee.",
                         "Only letters, digits and . _ - + @, as your bank gives it.")
        }
        Gat { h: 10 }
        Etiketveld {
            objectName: "betaalskakel"
            etiket: Kit.tr("Betaalskakel", "Payment link")
            plekhouer: "https://…"
            sleutelbord: Qt.ImhUrlCharactersOnly
            waarde: root.model.betaalskakel
            onChange: function (teks) { root.model.stelBetaalskakel(teks) }
        }
        Foutjie {
            objectName: "skakelFout"
            visible: !root.model.skakelGeldig
            teks: Kit.tr("Die skakel moet met https:// begin (hoogstens 180 tekens).",
                         "The link must start with https:// (at most 180 characters).")
        }
        Gat { h: 6 }
        SkakelRy {
            objectName: "deelBank"
            width: parent.width
            aan: root.model.deelBank
            onChange: function (aan) { root.model.stelDeelBank(aan) }
            contentItem: Rectangle {
                implicitWidth: 200
                implicitHeight: Math.max(deelKolom.implicitHeight, deelSkakelaar.height) + 16
                radius: 16
                clip: true
                color: Kleur.strokie
                border.width: 1
                border.color: Kleur.lyn
                Column {
                    id: deelKolom
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 16 - 10 - deelSkakelaar.width - 12
                    Teks {
                        width: parent.width
                        text: Kit.tr("Sit by afhandelings", "Include when settling")
                        font.weight: Font.Medium
                    }
                    Byskrif {
                        width: parent.width
                        text: Kit.tr("As jy gasheer is, sien die tafel waarheen om jou te betaal",
                                     "When you host, the table sees where to pay you")
                        font.pixelSize: Kit.sp(12)
                    }
                }
                Skakelaar {
                    id: deelSkakelaar
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    aan: root.model.deelBank
                }
            }
        }
        Column {
            objectName: "voorskou"
            width: parent.width
            visible: root.model.voorskou.length > 0
            Gat { h: 16 }
            Etiket { teks: Kit.tr("So lyk dit vir die tafel", "This is what the table sees") }
            Gat { h: 8 }
            Kaart {
                width: parent.width
                opvulling: 14
                Repeater {
                    model: root.model.voorskou
                    Bedrag {
                        required property string modelData
                        width: parent ? parent.width : implicitWidth
                        text: modelData
                        font.pixelSize: Kit.sp(13)
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Kit.sp(19)
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
        Column {
            width: parent.width
            visible: root.model.wysUitvee
            Gat { h: 24 }
            UitveeSkakel {
                objectName: "veeUit"
                etiket: Kit.tr("Vee my profiel uit", "Delete my profile")
                titel: Kit.tr("Vee jou profiel uit?", "Delete your profile?")
                teks: Kit.tr("Jou naam, selfoon en bankbesonderhede word van hierdie rekenaar verwyder. Jou geskiedenis bly.",
                             "Your name, cell number and bank details are removed from this computer. Your history stays.")
                bevestig: Kit.tr("Vee uit", "Delete")
                onBevestigd: root.model.veeUit()
            }
        }
    }
}
