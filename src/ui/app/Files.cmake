# The root screen: the route table, transitions, app-level dialogs, undo strip and tour slot.
list(APPEND brenvala_ui_sources
  app/SkermTabel.cpp app/SkermTabel.h
  app/SkilTipes.h
)
list(APPEND brenvala_ui_qml
  app/App.qml
  app/AppDialoe.qml
  app/AppDialoog.qml
)
