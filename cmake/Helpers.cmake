# brenvala_subdirectories(): adds every direct subfolder that has a CMakeLists.txt,
# so that a new subject folder needs no edit of its parent.
function(brenvala_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The shared folder of test data (receipts, test vectors), beside the clone.
set(BRENVALA_SHARED_DIR "${PROJECT_SOURCE_DIR}/../shared" CACHE PATH "Shared test data folder")

# brenvala_test(NAME name SOURCES ... LIBS ... [GUI] [ENVIRONMENT VAR=value ...])
# One GoogleTest executable whose cases ctest lists one by one. Its main creates a
# QCoreApplication, or with GUI a QGuiApplication on the offscreen platform. Every case
# runs with the shared data folder, the offscreen platform and the ENVIRONMENT given.
function(brenvala_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(T_GUI)
    set(main brenvala_test_main_gui)
  else()
    set(main brenvala_test_main_core)
  endif()
  add_executable(${T_NAME} ${T_SOURCES} $<TARGET_OBJECTS:${main}>)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${main} brenvala_test_support
    GTest::gtest GTest::gmock brenvala_warnings)
  include(GoogleTest)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${T_NAME}." TEST_LIST ${T_NAME}_TESTS)
  # gtest_discover_tests splits a list given in PROPERTIES into separate arguments, so an
  # ENVIRONMENT there keeps only its first entry: ctest reads these properties from a
  # script of their own, after the discovered cases.
  # Tesseract's OpenMP threads spin while they wait: with ctest running many readers at
  # once a one-second reading took two minutes. One thread each keeps them apart.
  set(omgewing "BRENVALA_SHARED=${BRENVALA_SHARED_DIR}" "QT_QPA_PLATFORM=offscreen" "OMP_THREAD_LIMIT=1"
    ${T_ENVIRONMENT})
  set(skrip "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_eienskappe.cmake")
  file(WRITE "${skrip}"
    "if(${T_NAME}_TESTS)\n"
    "  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES ENVIRONMENT [==[${omgewing}]==] TIMEOUT 300)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${skrip}")
endfunction()

# brenvala_bench(NAME name SOURCES ... LIBS ...)
function(brenvala_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main brenvala_warnings)
  set_property(GLOBAL APPEND PROPERTY BRENVALA_BENCHES ${B_NAME})
endfunction()

# brenvala_fuzz(NAME name SOURCES ... LIBS ...)
function(brenvala_fuzz)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS} brenvala_warnings)
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
endfunction()
