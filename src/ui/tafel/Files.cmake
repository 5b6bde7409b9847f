# The home screen's mode switch and the table hub: texts in C++, layout in QML.
list(APPEND brenvala_ui_sources
  tafel/TafelHubModel.cpp tafel/TafelHubModel.h
)
list(APPEND brenvala_ui_qml
  tafel/GevaarKnoppie.qml
  tafel/HubVrae.qml
  tafel/ModusSkakelaar.qml
  tafel/SplitKnoppie.qml
  tafel/TafelHub.qml
  tafel/TafelKaart.qml
)
# The host's table and the quick pick: their state in C++, their layout in QML.
list(APPEND brenvala_ui_sources
  tafel/TafelFabriek.cpp tafel/TafelFabriek.h
  tafel/TafelModel.cpp tafel/TafelModel.h
  tafel/VinnigKiesModel.cpp tafel/VinnigKiesModel.h
)
list(APPEND brenvala_ui_qml
  tafel/HostTableScreen.qml
  tafel/PersoonRy.qml
  tafel/AfdelingItemRy.qml
  tafel/VinnigKiesScreen.qml
)
