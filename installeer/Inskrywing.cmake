# Writes the desktop entry for the prefix being installed into: its Exec keys name the
# executable there, in double quotes when the path holds a character the key splits on;
# TryExec, a plain string, names it bare.
set(program "${CMAKE_INSTALL_PREFIX}/${BRENVALA_BINDIR}/brenvala")
if(program MATCHES "[\"`$\\\\%\n]")
  message(FATAL_ERROR "The desktop entry cannot name an executable whose path holds \", `, $, \\, % or a line break: ${program}")
endif()
set(BRENVALA_TRYEXEC "${program}")
if(program MATCHES "[^A-Za-z0-9/._+-]")
  set(program "\"${program}\"")
endif()
set(BRENVALA_EXEC "${program}")
configure_file("${BRENVALA_INSKRYWING_IN}" "${BRENVALA_INSKRYWING}" @ONLY)
