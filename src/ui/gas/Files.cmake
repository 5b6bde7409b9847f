# The guest's screens: joining a table, picking items, scanning a QR code.
list(APPEND brenvala_ui_sources
  gas/GasFabriek.cpp gas/GasFabriek.h
  gas/KiesModel.cpp gas/KiesModel.h
  gas/QrScanModel.cpp gas/QrScanModel.h
  gas/SluitAanModel.cpp gas/SluitAanModel.h
)
list(APPEND brenvala_ui_qml
  gas/JoinScreen.qml
  gas/KiesRy.qml
  gas/PickScreen.qml
  gas/QrScanScreen.qml
)
