# sorvane-sim. `sorvane_simulation` is its headless half, which the tests use too; commands/ may draw.

sorvane_library(sorvane_simulation tools/sim EXCEPT "^tools/sim/commands/" USES sorvane_game)
target_include_directories(sorvane_simulation PUBLIC tools)
