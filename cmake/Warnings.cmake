# Warnings for the project's own targets.
add_library(brenvala_warnings INTERFACE)
target_compile_options(brenvala_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wimplicit-fallthrough)
if(BRENVALA_WERROR)
  target_compile_options(brenvala_warnings INTERFACE -Werror)
endif()
