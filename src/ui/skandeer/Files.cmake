# The host's scan screen: its state, the row texts and the total strip in C++, the
# panels, rows and bottom bar in QML.
list(APPEND brenvala_ui_sources
  skandeer/ItemRyModel.cpp skandeer/ItemRyModel.h
  skandeer/SkandeerFabriek.cpp skandeer/SkandeerFabriek.h
  skandeer/SkandeerModel.cpp skandeer/SkandeerModel.h
)
list(APPEND brenvala_ui_qml
  skandeer/AlmalSkakelaar.qml
  skandeer/Begin.qml
  skandeer/HostScanScreen.qml
  skandeer/ItemRy.qml
  skandeer/Lees.qml
  skandeer/Stap.qml
  skandeer/Totaalstrook.qml
)
