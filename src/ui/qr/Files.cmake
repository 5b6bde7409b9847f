# The QR show screen: the bill, a settlement or a guest's picks as a QR code.
list(APPEND brenvala_ui_sources
  qr/QrFabriek.cpp qr/QrFabriek.h
  qr/QrWysModel.cpp qr/QrWysModel.h
  qr/QrRekeningModel.cpp qr/QrRekeningModel.h
  qr/QrAfgehandelModel.cpp qr/QrAfgehandelModel.h
  qr/QrGasStuurModel.cpp qr/QrGasStuurModel.h
)
list(APPEND brenvala_ui_qml
  qr/QrShowScreen.qml
)
