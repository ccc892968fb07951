# One test program for each folder of tests/, and one program of all the benchmarks.

enable_testing()
include(GoogleTest)

sorvane_library(sorvane_test_support tests/support USES sorvane_simulation GTest::gmock)
target_include_directories(sorvane_test_support PUBLIC tests)

function(sorvane_tests name folder)
    sorvane_sources(sources ${folder} ${ARGN})
    if(sources)
        add_executable(${name}_tests ${sources})
        target_link_libraries(${name}_tests PRIVATE sorvane_test_support GTest::gmock_main)
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
endfunction()

file(GLOB test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM test_folders support)
foreach(folder IN LISTS test_folders)
    sorvane_tests(${folder} tests/${folder} EXCEPT "^tests/platform/sdl/")
endforeach()
sorvane_tests(sdl tests/platform/sdl)

target_link_libraries(sdl_tests PRIVATE sorvane_sdl)
add_dependencies(sdl_tests baked_assets)
add_dependencies(sim_tests sorvane-sim)
set_source_files_properties(tests/sim/command_line_test.cpp PROPERTIES
    COMPILE_DEFINITIONS SORVANE_SIM="$<TARGET_FILE:sorvane-sim>")
add_dependencies(install_tests sorvane)
set_source_files_properties(tests/install/install_test.cpp PROPERTIES
    COMPILE_DEFINITIONS SORVANE_BUILD="${PROJECT_BINARY_DIR}")
target_link_libraries(bake_tests PRIVATE sorvane_baking PkgConfig::ART)

sorvane_sources(benchmarks benchmarks)
add_executable(sorvane-bench ${benchmarks})
target_link_libraries(sorvane-bench PRIVATE sorvane_test_support sorvane_sdl benchmark::benchmark_main)
add_dependencies(sorvane-bench baked_sheets)
