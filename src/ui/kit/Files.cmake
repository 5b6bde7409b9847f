# The UI kit: theme, palettes, widgets and the undo strip.
list(APPEND brenvala_ui_sources
  kit/AanpasRy.cpp kit/AanpasRy.h
  kit/InhoudNaam.cpp kit/InhoudNaam.h
  kit/ItemBoom.cpp kit/ItemBoom.h
  kit/Kleur.cpp kit/Kleur.h
  kit/KnoppieStyl.h
  kit/LocalToestel.cpp kit/LocalToestel.h
  kit/Module.cpp kit/Module.h
  kit/NaamEnBedrag.cpp kit/NaamEnBedrag.h
  kit/Ongedaan.cpp kit/Ongedaan.h
  kit/Palet.cpp kit/Palet.h
  kit/PersentPille.cpp kit/PersentPille.h
  kit/SifModel.cpp kit/SifModel.h
  kit/Sleutelbord.cpp kit/Sleutelbord.h
  kit/QrBron.cpp kit/QrBron.h
  kit/Spraak.cpp kit/Spraak.h
  kit/TaalQml.cpp kit/TaalQml.h
  kit/TemaStaat.cpp kit/TemaStaat.h
)
set(brenvala_ui_kit_singletons
  kit/Kit.qml
)
list(APPEND brenvala_ui_singletons ${brenvala_ui_kit_singletons})
list(APPEND brenvala_ui_qml ${brenvala_ui_kit_singletons}
  kit/Bedrag.qml
  kit/BevestigDialoog.qml
  kit/BrenvalaLogo.qml
  kit/BrenvalaTheme.qml
  kit/Byskrif.qml
  kit/Drukknop.qml
  kit/Etiket.qml
  kit/FokusRing.qml
  kit/FokusTerug.qml
  kit/GooiRekeningWegDialoog.qml
  kit/Ikoon.qml
  kit/Kaart.qml
  kit/Kennis.qml
  kit/Keuse.qml
  kit/Knoppie.qml
  kit/NaRaam.qml
  kit/OngedaanStrook.qml
  kit/PasTeks.qml
  kit/QrPrent.qml
  kit/RondeIkoonKnoppie.qml
  kit/SkakelRy.qml
  kit/Skakel.qml
  kit/Skuifbalk.qml
  kit/Skakelaar.qml
  kit/SkermRaam.qml
  kit/StuksKieser.qml
  kit/TeksKnoppie.qml
  kit/Teks.qml
  kit/Tikvlak.qml
  kit/Titel.qml
  kit/UitveeSkakel.qml
  kit/Veld.qml
)
