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
