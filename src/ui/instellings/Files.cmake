# Settings helpers shared by the settings screen and the host's start-up.
list(APPEND brenvala_ui_sources instellings/AflaaiSkakel.cpp instellings/AflaaiSkakel.h)
# The settings and profile screens: their forms in C++, their layout in QML.
list(APPEND brenvala_ui_sources
  instellings/InstellingsFabriek.cpp instellings/InstellingsFabriek.h
  instellings/InstellingsModel.cpp instellings/InstellingsModel.h
  instellings/ProfielModel.cpp instellings/ProfielModel.h
)
list(APPEND brenvala_ui_qml
  instellings/BtwModusKaart.qml
  instellings/Etiketveld.qml
  instellings/Foutjie.qml
  instellings/MiniStrokie.qml
  instellings/ProfielRy.qml
  instellings/ProfielScreen.qml
  instellings/Radio.qml
  instellings/SettingsScreen.qml
  instellings/SkakelKaart.qml
  instellings/TemaKaart.qml
)
