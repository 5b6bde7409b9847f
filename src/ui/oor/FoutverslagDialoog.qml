import QtQuick
import Brenvala

// The crash-report offer: "Stuur verslag" reports `stuur`, "Nee dankie" `nee`, and every
// other way out (a tap outside, Escape) `weg`. It keeps no state: the caller closes it.
AppDialoog {
    id: root

    signal stuur()
    signal nee()

    objectName: "foutverslag"
    visible: true
    titel: Kit.tr("Brenvala het onverwags gestop", "Brenvala stopped unexpectedly")
    teks: Kit.tr("Jammer daaroor! Wil jy 'n foutverslag aan die ontwikkelaar e-pos sodat dit reggemaak kan word? Dit bevat net tegniese inligting (weergawe, rekenaarstelsel en waar in die kode dit gebeur het), geen name of bedrae nie. Jy sien die e-pos voor jy dit stuur.",
                 "Sorry about that! Would you like to e-mail an error report to the developer so it can be fixed? It only contains technical details (version, computer system and where in the code it happened), no names or amounts. You see the e-mail before you send it.")
    bevestig: Kit.tr("Stuur verslag", "Send report")
    afwys: Kit.tr("Nee dankie", "No thanks")
    onBevestigd: root.stuur()
    onAfgewys: root.nee()
}
