# Platform screen functions: the camera QR scanner, the screen kept awake, the back
# dispatcher and the system palette. The
# host installs what is behind them; without it the scanner refuses and nothing is held.
list(APPEND brenvala_ui_sources
  platform/HouSkerm.cpp platform/HouSkerm.h
  platform/QrKamera.cpp platform/QrKamera.h
  platform/RaamBeeld.cpp platform/RaamBeeld.h
  platform/Terug.cpp platform/Terug.h
)
list(APPEND brenvala_ui_qml
  platform/QrSkandeerder.qml
)
