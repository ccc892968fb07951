# One library for each folder of src/. Each may include only those it is built on.

sorvane_library(sorvane_platform src/platform EXCEPT "^src/platform/sdl/"
    USES sorvane_sprites sorvane_sounds PkgConfig::INI Threads::Threads)
sorvane_library(sorvane_sdl src/platform/sdl USES sorvane_platform PkgConfig::SDL)
sorvane_library(sorvane_levels src/levels USES sorvane_platform pugixml::pugixml)

set(below sorvane_platform)
foreach(folder core scenery menus mechanics movers enemies bosses cutscenes)
    sorvane_library(sorvane_${folder} src/${folder} USES ${below})
    set(below sorvane_${folder})
endforeach()
sorvane_library(sorvane_game src/game USES ${below} sorvane_levels)

# Rooms are read as they are, so an edit in Tiled needs no build.
file(MAKE_DIRECTORY ${SORVANE_DATA_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/rooms ${SORVANE_DATA_DIR}/rooms SYMBOLIC)

add_executable(sorvane src/main.cpp)
target_link_libraries(sorvane PRIVATE sorvane_game sorvane_sdl)
add_dependencies(sorvane baked_assets)

install(CODE "set(SORVANE_BUILD [[${PROJECT_BINARY_DIR}]])")
install(SCRIPT cmake/install.cmake)
