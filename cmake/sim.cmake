# sorvane-sim. `sorvane_simulation` is its headless half, which the tests use too; commands/ may draw.

sorvane_library(sorvane_simulation tools/sim EXCEPT "^tools/sim/commands/" USES sorvane_game)
target_include_directories(sorvane_simulation PUBLIC tools)

sorvane_sources(sim_commands tools/sim/commands)
add_executable(sorvane-sim tools/sim/commands/main.cpp ${sim_commands})
target_link_libraries(sorvane-sim PRIVATE
    sorvane_simulation sorvane_sdl sorvane_baking PkgConfig::ART CLI11::CLI11 nlohmann_json::nlohmann_json)
add_dependencies(sorvane-sim baked_sheets)
