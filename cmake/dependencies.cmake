find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer vorbisfile)
find_package(pugixml REQUIRED)
pkg_check_modules(INI REQUIRED IMPORTED_TARGET simpleini)

# For the tools.
pkg_check_modules(ART REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng stb)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
