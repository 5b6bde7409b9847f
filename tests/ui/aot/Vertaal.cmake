# Runs qmllint's compiler check over FILES (relative to UI_DIR, the QML module's source
# folder) and fails when any binding or function there would run in the interpreter
# instead of being compiled to C++, other than those ALLOW names ("file|part of the
# message"). A fixture with one such function (PROEF) must be caught, so that a qmllint
# that checks nothing cannot pass.
set(argumente --bare -I ${MODULE_DIR} -I ${QT_QML_DIR} --compiler warning)
foreach(qrc IN LISTS RESOURCES)
  list(APPEND argumente --resource ${qrc})
endforeach()

execute_process(COMMAND ${QMLLINT} ${argumente} ${PROEF}
  OUTPUT_VARIABLE proef ERROR_VARIABLE proef)
if(NOT proef MATCHES "Could not compile|won't be compiled")
  message(FATAL_ERROR "qmllint did not report the fixture's untyped function:\n${proef}")
endif()

string(REPLACE " " ";" lys "${FILES}")
execute_process(COMMAND ${QMLLINT} ${argumente} ${lys}
  WORKING_DIRECTORY ${UI_DIR} OUTPUT_VARIABLE uit ERROR_VARIABLE uit)
string(REGEX MATCHALL "[^\n]*(Could not compile|won't be compiled)[^\n]*" vals "${uit}")
foreach(toe IN LISTS ALLOW)
  string(REPLACE "|" ";" toe "${toe}")
  list(GET toe 0 leer)
  list(GET toe 1 boodskap)
  list(FILTER vals EXCLUDE REGEX "^Warning: ${leer}:[0-9]+:[0-9]+: .*${boodskap}")
endforeach()
list(LENGTH vals getal)
if(getal GREATER 0)
  string(REPLACE ";" "\n" vals "${vals}")
  message(FATAL_ERROR "${getal} bindings or functions of the home screen run in the interpreter:\n${vals}")
endif()
list(LENGTH lys lers)
message(STATUS "${lers} files: every binding and function compiled")
