# The calculator layout of the home screen: its state in C++, its widgets in QML.
list(APPEND brenvala_ui_sources
  sakrekenaar/LintModel.cpp sakrekenaar/LintModel.h
  sakrekenaar/SakrekenaarModel.cpp sakrekenaar/SakrekenaarModel.h
)
list(APPEND brenvala_ui_qml
  sakrekenaar/BrenvalaDialoog.qml
  sakrekenaar/LintDialoog.qml
  sakrekenaar/SakrekenaarInhoud.qml
  sakrekenaar/Skyfie.qml
  sakrekenaar/SkyfieStrook.qml
  sakrekenaar/Sleutel.qml
)
