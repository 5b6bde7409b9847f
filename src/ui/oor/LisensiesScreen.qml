import QtQuick
import Brenvala

// The open-source licences: a thank-you, a card per component, then the notices.
SkermRaam {
    id: root

    required property LisensiesModel model

    titel: Kit.tr("Oopbron-lisensies", "Open-source licences")
    onTerug: root.model.terugGevra()

    Byskrif {
        width: parent.width
        text: Kit.tr("Brenvala gebruik hierdie biblioteke. Baie dankie aan hul makers.",
                     "Brenvala uses these libraries. Many thanks to their makers.")
        font.pixelSize: Kit.sp(14)
        lineHeightMode: Text.FixedHeight
        lineHeight: Kit.sp(20)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item { width: 1; height: 14 }
    Repeater {
        objectName: "komponente"
        model: root.model.komponente
        delegate: Column {
            id: komponent
            required property string naam
            required property string maker
            required property string lisensie
            width: parent ? parent.width : 0
            Kaart {
                opvulling: 14
                Teks {
                    width: parent.width
                    text: komponent.naam
                    font.weight: Font.Bold
                }
                Byskrif {
                    width: parent.width
                    text: komponent.maker
                }
                Teks {
                    width: parent.width
                    topPadding: 2
                    text: komponent.lisensie
                    color: Kleur.tamatie
                    font.pixelSize: Kit.sp(13)
                    font.weight: Font.DemiBold
                }
            }
            Item { width: 1; height: 8 }
        }
    }
    Repeater {
        model: root.model.kennisgewings
        delegate: Column {
            id: kennis
            required property string titel
            required property string teks
            width: parent ? parent.width : 0
            Item { width: 1; height: 10 }
            Etiket { teks: kennis.titel }
            Item { width: 1; height: 6 }
            Bedrag {
                width: parent.width
                text: kennis.teks
                color: Kleur.grys
                lineHeightMode: Text.FixedHeight
                lineHeight: Kit.sp(17)
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
    }
    Item { width: 1; height: 24 }
}
