# cmake -DIN=FILE -DUIT=FILE.gz -P Gzip.cmake: compresses a document as Debian keeps them,
# at the highest level and without the file's name or time.
execute_process(COMMAND gzip -9n -c INPUT_FILE "${IN}" OUTPUT_FILE "${UIT}" RESULT_VARIABLE uitslag)
if(NOT uitslag EQUAL 0)
  file(REMOVE "${UIT}")
  message(FATAL_ERROR "gzip failed on ${IN}: ${uitslag}")
endif()
