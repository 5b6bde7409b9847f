# What every screen's factory draws on and returns: the sources, the kept state and the
# factory's signature. Below every screen folder; it includes none of them.
list(APPEND brenvala_ui_sources
  skerm/SkermBronne.h
  skerm/SkermStoor.cpp skerm/SkermStoor.h
)
