# The result screen: the settlement, its texts and actions in C++, the layout in QML.
list(APPEND brenvala_ui_sources
  uitslag/UitslagFabriek.cpp uitslag/UitslagFabriek.h
  uitslag/UitslagModel.cpp uitslag/UitslagModel.h
  uitslag/UitslagTekste.cpp uitslag/UitslagTekste.h
)
list(APPEND brenvala_ui_qml
  uitslag/PersoonKaart.qml
  uitslag/Pil.qml
  uitslag/ResultScreen.qml
  uitslag/UitslagDialoog.qml
  uitslag/UitslagLyn.qml
)
