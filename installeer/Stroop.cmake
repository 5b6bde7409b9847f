# Run at install time after the executable and its libraries are in place: when they are
# stripped, the notes compilers leave are taken out as well.
if(NOT CMAKE_INSTALL_DO_STRIP)
  return()
endif()
set(wortel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB biblioteke "${wortel}/${BRENVALA_LIBDIR}/*.so")
foreach(leer "${wortel}/${BRENVALA_BINDIR}/brenvala" ${biblioteke})
  execute_process(COMMAND "${BRENVALA_STRIP}" --remove-section=.comment --remove-section=.note "${leer}"
    RESULT_VARIABLE uitslag)
  if(NOT uitslag EQUAL 0)
    message(FATAL_ERROR "could not strip ${leer}")
  endif()
endforeach()
