# The toast strip.
list(APPEND brenvala_ui_sources melding/Meldings.cpp melding/Meldings.h)
list(APPEND brenvala_ui_qml melding/MeldingStrook.qml)
