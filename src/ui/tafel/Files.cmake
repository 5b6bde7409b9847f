# The host's table and the quick pick: their state in C++, their layout in QML.
list(APPEND brenvala_ui_sources
  tafel/RyeModel.cpp tafel/RyeModel.h
  tafel/SkermStoor.h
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
