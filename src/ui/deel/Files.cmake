# The in-app share panel.
list(APPEND brenvala_ui_sources deel/DeelPaneel.cpp deel/DeelPaneel.h deel/StoorDialoog.cpp deel/StoorDialoog.h)
list(APPEND brenvala_ui_qml deel/DeelPaneelStrook.qml deel/StoorDialoogVenster.qml)
