# The guest's screens: joining a table, picking items, scanning a QR code.
list(APPEND brenvala_ui_sources
  gas/KiesModel.cpp gas/KiesModel.h
  gas/SkandeerModel.cpp gas/SkandeerModel.h
  gas/SluitAanModel.cpp gas/SluitAanModel.h
)
list(APPEND brenvala_ui_qml
  gas/KiesRy.qml
  gas/KiesScreen.qml
  gas/SkandeerScreen.qml
  gas/SluitAanScreen.qml
)
