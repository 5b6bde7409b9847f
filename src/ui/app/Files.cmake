# The root screen: route switch, transitions, app-level dialogs, undo strip and tour slot.
list(APPEND brenvala_ui_qml
  app/App.qml
  app/AppDialoe.qml
  app/AppDialoog.qml
)
