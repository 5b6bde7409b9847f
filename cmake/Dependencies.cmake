# Every outside library, found once for the whole tree.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Network)
find_package(QCoro6 REQUIRED COMPONENTS Core Network)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# Boost.Beast and Asio (header-only) for the relay's HTTP server.
find_package(Boost 1.74 REQUIRED)

# Intel's decimal floating-point library ships no CMake or pkg-config file.
find_path(BID_INCLUDE_DIR NAMES bid_functions.h REQUIRED)
find_library(BID_LIBRARY NAMES bidgcc000 REQUIRED)
add_library(brenvala_bid INTERFACE)
target_include_directories(brenvala_bid SYSTEM INTERFACE ${BID_INCLUDE_DIR})
target_link_libraries(brenvala_bid INTERFACE ${BID_LIBRARY})
target_compile_definitions(brenvala_bid INTERFACE
  DECIMAL_CALL_BY_REFERENCE=0 DECIMAL_GLOBAL_ROUNDING=0 DECIMAL_GLOBAL_EXCEPTION_FLAGS=0)

# SQLite: the stores, the relay, and the relay's fuzz target.
find_package(SQLite3 REQUIRED)

if(NOT BRENVALA_FUZZ)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick QuickControls2 Sql Test DBus Multimedia Svg)
  find_package(QCoro6 REQUIRED COMPONENTS Qml)
  find_package(ZXing REQUIRED)
  pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
  # Tesseract runs its line recogniser on OpenMP threads (GCC's libgomp).
  find_package(OpenMP REQUIRED COMPONENTS CXX)
  pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  if(BRENVALA_TESTS OR BRENVALA_BENCH)
    find_package(GTest REQUIRED)
    find_package(OpenSSL REQUIRED)
    pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
  endif()
  if(BRENVALA_BENCH)
    find_package(benchmark REQUIRED)
  endif()
endif()
