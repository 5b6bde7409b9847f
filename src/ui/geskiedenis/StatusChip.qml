import QtQuick
import Brenvala

// A history entry's status: "Afgehandel" on the accent's soft tint once it is settled,
// else "Wag vir afhandeling" on mustard.
Chip {
    required property bool afgehandel

    objectName: "status"
    teks: afgehandel ? Kit.tr("Afgehandel", "Settled") : Kit.tr("Wag vir afhandeling", "Awaiting settlement")
    agtergrond: afgehandel ? Kleur.tamatieSag : Qt.alpha(Kleur.mosterd, 0.25)
    teksKleur: Kleur.ink
}
