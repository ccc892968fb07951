# Bakes assets/art into the sprite table and, as `baked_sheets`, the pictures.

add_executable(sorvane-bake tools/bake/main.cpp)
target_link_libraries(sorvane-bake PRIVATE sorvane_baking CLI11::CLI11)

# The font libraries keep their caches until exit, which the leak checker would report.
set(bake ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:sorvane-bake>)
set(art_dir ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB_RECURSE art_files CONFIGURE_DEPENDS RELATIVE ${art_dir} ${art_dir}/*.svg)
list(REMOVE_ITEM art_files common.svg)

foreach(file IN LISTS art_files)
    string(REGEX REPLACE "\\.svg$" "" sheet ${file})
    set(atlas ${SORVANE_DATA_DIR}/sheets/1x/${sheet}.atlas)
    set(depfile ${PROJECT_BINARY_DIR}/art/${sheet}.d)
    add_custom_command(
        OUTPUT ${atlas} ${SORVANE_DATA_DIR}/sheets/2x/${sheet}.atlas
        COMMAND ${bake} sheets ${art_dir}/${file} ${SORVANE_DATA_DIR}/sheets ${depfile}
        DEPENDS sorvane-bake ${art_dir}/${file}
        DEPFILE ${depfile}
        COMMENT "Drawing ${file}"
        VERBATIM)
    list(APPEND atlases ${atlas})
    list(APPEND art_headers ${SORVANE_GENERATED_DIR}/art/${sheet}.h)
    list(APPEND art_paths ${art_dir}/${file})
endforeach()
add_custom_target(baked_sheets DEPENDS ${atlases})

set(sprite_table ${SORVANE_GENERATED_DIR}/baked/sprites.cpp)
add_custom_command(
    OUTPUT ${sprite_table} ${art_headers}
    COMMAND ${bake} tables ${art_dir} ${SORVANE_GENERATED_DIR}
    DEPENDS sorvane-bake ${art_dir}/common.svg ${art_paths}
    COMMENT "Listing the sprites"
    VERBATIM)
