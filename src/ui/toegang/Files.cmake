# The bridge between the QML items and the screen reader: names, roles, announcements and
# focus that the platform's accessibility layer reads.
list(APPEND brenvala_ui_sources
  toegang/Toegang.cpp toegang/Toegang.h
)
