# The history screens: the list, one bill's detail and the who-are-you picker; their
# state in C++, their layout in QML.
list(APPEND brenvala_ui_sources
  geskiedenis/GeskiedenisDetailModel.cpp geskiedenis/GeskiedenisDetailModel.h
  geskiedenis/GeskiedenisFabriek.cpp geskiedenis/GeskiedenisFabriek.h
  geskiedenis/GeskiedenisModel.cpp geskiedenis/GeskiedenisModel.h
  geskiedenis/KiesNaamModel.cpp geskiedenis/KiesNaamModel.h
  geskiedenis/RyLys.h
)
list(APPEND brenvala_ui_qml
  geskiedenis/BetaalSkakelKnoppie.qml
  geskiedenis/Chip.qml
  geskiedenis/GeskiedenisKaart.qml
  geskiedenis/GeskiedenisLyn.qml
  geskiedenis/HistoryDetailScreen.qml
  geskiedenis/HistoryListScreen.qml
  geskiedenis/KiesNaamScreen.qml
  geskiedenis/StatusChip.qml
)
