# About, release notes, licences, privacy and terms, and the first-run tour: their texts
# and models in C++, their layout in QML.
list(APPEND brenvala_ui_sources
  oor/Lisensies.cpp oor/Lisensies.h
  oor/Maker.h
  oor/OorFabriek.cpp oor/OorFabriek.h
  oor/OorModelle.cpp oor/OorModelle.h
  oor/TeksRyeModel.cpp oor/TeksRyeModel.h
  oor/ToerModel.cpp oor/ToerModel.h
  oor/Voorwaardes.cpp oor/Voorwaardes.h
  oor/Vrystellings.cpp oor/Vrystellings.h
)
list(APPEND brenvala_ui_qml
  oor/EersteToer.qml
  oor/FoutverslagDialoog.qml
  oor/InfoRy.qml
  oor/LisensiesScreen.qml
  oor/OorScreen.qml
  oor/PrivaatheidScreen.qml
  oor/WatsNuut.qml
  oor/WatsNuutDialoog.qml
)
