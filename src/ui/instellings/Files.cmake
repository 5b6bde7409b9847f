# Settings helpers shared by the settings screen and the host's start-up.
list(APPEND brenvala_ui_sources instellings/AflaaiSkakel.cpp instellings/AflaaiSkakel.h)
