find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
target_link_libraries(project_settings INTERFACE fmt::fmt Threads::Threads)

# Only the engine sees these.
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 freetype2 harfbuzz libunibreak openal sqlite3 libcurl openssl libmosquitto)
add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::SYSTEM)
