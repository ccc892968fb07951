# Art and audio, and the tables of them that the rules read: `sorvane_sprites` and `sorvane_sounds`.

set(SORVANE_BAKED_IN "" CACHE PATH "Another build tree, whose baked art and audio this one uses")

sorvane_library(sorvane_baking tools/bake)
target_link_libraries(sorvane_baking PRIVATE PkgConfig::ART pugixml::pugixml)
target_include_directories(sorvane_baking PUBLIC tools)

if(SORVANE_BAKED_IN)
    file(MAKE_DIRECTORY ${SORVANE_DATA_DIR})
    foreach(folder generated share/sorvane/sheets share/sorvane/sounds)
        file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/${folder})
        file(CREATE_LINK ${SORVANE_BAKED_IN}/${folder} ${PROJECT_BINARY_DIR}/${folder} SYMBOLIC)
    endforeach()
    add_custom_target(baked_sheets)
    add_custom_target(baked_audio)
else()
    include(cmake/art.cmake)
    include(cmake/sounds.cmake)
endif()

add_custom_target(baked_assets ALL)
add_dependencies(baked_assets baked_sheets baked_audio)

add_library(sorvane_sprites STATIC src/baked/find_sprite.cpp ${SORVANE_GENERATED_DIR}/baked/sprites.cpp)
add_library(sorvane_sounds STATIC ${SORVANE_GENERATED_DIR}/baked/sounds.cpp)
