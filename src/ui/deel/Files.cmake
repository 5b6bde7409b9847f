# The in-app share panel and the app's own file dialog.
list(APPEND brenvala_ui_sources deel/DeelPaneel.cpp deel/DeelPaneel.h deel/LeerDialoog.cpp deel/LeerDialoog.h
  deel/LeerKieser.cpp deel/LeerKieser.h)
list(APPEND brenvala_ui_qml deel/DeelPaneelStrook.qml deel/LeerDialoogVenster.qml)
