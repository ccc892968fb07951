# Bakes sounds and music, as docs/sounds.md describes. The sound table is made from the file names alone;
# `baked_audio` is the audio itself, which nothing headless needs.

find_program(SOX sox REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SORVANE_SOUNDFONT MuseScore_General_Lite.sf3 PATH_SUFFIXES share/sounds/sf3 REQUIRED)

set(sound_tools ${PROJECT_SOURCE_DIR}/tools/bake)
set(sound_sources ${PROJECT_SOURCE_DIR}/assets/sounds)
set(vowel_table ${sound_sources}/voices/vowels.txt)
set(high_voice_cents 400)
set(baked_sounds_dir ${SORVANE_DATA_DIR}/sounds)
file(MAKE_DIRECTORY ${baked_sounds_dir})

# A recipe's folder gives its kind; any other folder holds effects.
set(kind_in_loops loop)
set(kind_in_ambiences ambience)
set(kind_in_haptics haptic)

# add_sound(NAME KIND SCRIPT INPUTS [ARGUMENT...]) runs: SCRIPT INPUTS... OUTPUT ARGUMENT...
function(add_sound name kind script inputs)
    set(output ${baked_sounds_dir}/${name}.wav)
    if(kind MATCHES "ambience|theme")
        set(output ${baked_sounds_dir}/${name}.ogg)
    endif()
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${sound_tools}/${script} ${inputs} ${output} ${ARGN}
        DEPENDS ${sound_tools}/${script} ${sound_tools}/audio_common.sh ${inputs}
        COMMENT "Baking ${name}"
        VERBATIM)
    set(sound_files ${sound_files} ${output} PARENT_SCOPE)
    set(sound_names ${sound_names} ${name} PARENT_SCOPE)
    set(kind_of_${name} ${kind} PARENT_SCOPE)
endfunction()

file(GLOB recipes CONFIGURE_DEPENDS ${sound_sources}/*/snd_*.sox)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    cmake_path(GET recipe PARENT_PATH folder)
    cmake_path(GET folder FILENAME folder)
    set(kind effect)
    if(DEFINED kind_in_${folder})
        set(kind ${kind_in_${folder}})
    endif()
    add_sound(${name} ${kind} bake_sound.sh "${recipe};${vowel_table}")
endforeach()

file(GLOB voices CONFIGURE_DEPENDS ${sound_sources}/voices/*.sox)
foreach(recipe IN LISTS voices)
    cmake_path(GET recipe STEM voice)
    foreach(vowel a e i o u)
        set(name snd_${voice}_voice_${vowel})
        add_sound(${name} effect bake_sound.sh "${recipe};${vowel_table}" ${vowel})
        add_sound(${name}_high effect bake_sound.sh "${recipe};${vowel_table}" ${vowel} ${high_voice_cents})
    endforeach()
endforeach()

file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/snd_*.abc)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    add_sound(${name} theme bake_theme.sh "${score};${SORVANE_SOUNDFONT}")
endforeach()

add_custom_target(baked_audio DEPENDS ${sound_files})

list(SORT sound_names)
foreach(name IN LISTS sound_names)
    string(APPEND sound_declarations "extern const Sound ${name};\n")
    string(APPEND sound_definitions "constinit const Sound ${name}{\"${name}\", SoundKind::${kind_of_${name}}};\n")
    string(APPEND sound_addresses "    &${name},\n")
endforeach()

configure_file(${sound_tools}/sounds.h.in ${SORVANE_GENERATED_DIR}/baked/sounds.h @ONLY)
configure_file(${sound_tools}/sounds.cpp.in ${SORVANE_GENERATED_DIR}/baked/sounds.cpp @ONLY)
