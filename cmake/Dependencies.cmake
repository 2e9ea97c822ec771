# Every library comes from Debian's packages; tools/install-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(ICU 72 REQUIRED COMPONENTS uc)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_ttf REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)

pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# libcurl's headers only: the game loads the library itself on its first request (engine/net), so a start
# without a server does not load it and all it pulls in.
add_library(corvane_curl_headers INTERFACE)
target_include_directories(corvane_curl_headers INTERFACE
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(corvane_curl_headers INTERFACE ${CMAKE_DL_LIBS})

# Aliases so the module lines read the same for every library.
add_library(corvane_box2d INTERFACE)
target_link_libraries(corvane_box2d INTERFACE PkgConfig::BOX2D)
add_library(corvane_stb INTERFACE)
target_link_libraries(corvane_stb INTERFACE PkgConfig::STB)
