# The calculator layout of the home screen: its state in C++, its widgets in QML.
list(APPEND brenvala_ui_sources
  tip/sakrekenaar/LintModel.cpp tip/sakrekenaar/LintModel.h
  tip/sakrekenaar/SakrekenaarModel.cpp tip/sakrekenaar/SakrekenaarModel.h
)
list(APPEND brenvala_ui_qml
  tip/sakrekenaar/BrenvalaDialoog.qml
  tip/sakrekenaar/LintDialoog.qml
  tip/sakrekenaar/SakrekenaarInhoud.qml
  tip/sakrekenaar/Skyfie.qml
  tip/sakrekenaar/SkyfieStrook.qml
  tip/sakrekenaar/Sleutel.qml
)
