# The C++ sources under a folder, but for a program's main.cpp and whatever matches EXCEPT.
function(sorvane_sources result folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One library of a folder's sources, built on the libraries after USES.
function(sorvane_library name folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "USES" ${ARGN})
    sorvane_sources(sources ${folder} EXCEPT ${ARG_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()
