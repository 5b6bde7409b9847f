# Platform screen functions: the camera QR scanner and the screen kept awake. The
# host installs what is behind them; without it the scanner refuses and nothing is held.
list(APPEND brenvala_ui_sources
  platform/HouSkerm.cpp platform/HouSkerm.h
  platform/QrKamera.cpp platform/QrKamera.h
)
list(APPEND brenvala_ui_qml
  platform/QrSkandeerder.qml
)
