# One libFuzzer program for each file reader, made of that reader's sources alone. See docs/proof.md.

option(SORVANE_FUZZERS "Link the fuzzers, which takes Clang" OFF)
add_custom_target(fuzzers)

function(sorvane_fuzzer reader)
    set(name ${reader}_fuzzer)
    if(SORVANE_FUZZERS)
        add_executable(${name} tools/fuzzers/${name}.cpp ${ARGN})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        add_library(${name} OBJECT tools/fuzzers/${name}.cpp) # so that it is never left behind by a change
    endif()
    target_include_directories(${name} PRIVATE tools)
    target_link_libraries(${name} PRIVATE sorvane_sprites pugixml::pugixml PkgConfig::INI)
    add_dependencies(fuzzers ${name})
endfunction()

sorvane_fuzzer(save src/core/system/save_file.cpp src/platform/ini.cpp)
sorvane_fuzzer(room src/levels/tmx.cpp src/levels/tmx_document.cpp src/platform/world/layers.cpp)
sorvane_fuzzer(inputs tools/sim/inputs.cpp)
