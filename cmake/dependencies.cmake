find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(wrapped REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_ttf SDL2_image SDL2_mixer egl glesv2 bullet libenet opus)
# Loaded by the game only once it runs, from a library of its own: see velto_module.
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)

# The libraries that only the platform layer may see.
add_library(velto_wrapped_libraries INTERFACE)
target_link_libraries(velto_wrapped_libraries INTERFACE PkgConfig::wrapped PkgConfig::sodium Recast Detour)
