# The programs find their content at ../share/lumora, in the build tree as in an installed one.
set(LUMORA_SHARE ${PROJECT_BINARY_DIR}/share/lumora)
file(MAKE_DIRECTORY ${LUMORA_SHARE})

foreach(folder pictures machines)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/${folder} ${LUMORA_SHARE}/${folder} SYMBOLIC)
  install(DIRECTORY content/${folder} DESTINATION share/lumora)
endforeach()

# The sandbox's catalogue: its machines, store, promotions and bonus settings.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/sandbox/data ${LUMORA_SHARE}/sandbox SYMBOLIC)
install(DIRECTORY sandbox/data/ DESTINATION share/lumora/sandbox)

add_custom_target(content ALL)

# Sounds: every score in content/scores renders to share/lumora/sounds/NAME.ogg. ABC scores go
# through abc2midi and fluidsynth with the General MIDI soundfont; .sox recipes through sox's
# synthesiser. Each clip is its own build step, so only changed scores render again.
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(MFTEXT mftext REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(LUMORA_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
execute_process(COMMAND ${SOX} --help-format vorbis OUTPUT_VARIABLE sox_vorbis ERROR_QUIET)
if(NOT sox_vorbis MATCHES "ogg")
  message(FATAL_ERROR "sox cannot write Ogg Vorbis: install libsox-fmt-base")
endif()

set(sound_dir ${LUMORA_SHARE}/sounds)
set(sound_work ${PROJECT_BINARY_DIR}/sound-work)
file(MAKE_DIRECTORY ${sound_dir})
file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/scores/*.abc
     ${PROJECT_SOURCE_DIR}/content/scores/*.sox)
set(sounds "")
set(sound_lines "")
set(sound_names "")
foreach(score IN LISTS scores)
  cmake_path(GET score STEM name)
  if(name IN_LIST sound_names)
    message(FATAL_ERROR "two scores are named ${name}")
  endif()
  list(APPEND sound_names ${name})
  add_custom_command(
    OUTPUT ${sound_dir}/${name}.ogg ${sound_work}/${name}.len
    COMMAND ${CMAKE_COMMAND} -DSCORE=${score} -DOUT=${sound_dir}/${name}.ogg
            -DLINE=${sound_work}/${name}.len -DWORK=${sound_work} -DABC2MIDI=${ABC2MIDI}
            -DMFTEXT=${MFTEXT} -DFLUIDSYNTH=${FLUIDSYNTH} -DSOX=${SOX} -DSOUNDFONT=${LUMORA_SOUNDFONT}
            -P ${PROJECT_SOURCE_DIR}/cmake/render_sound.cmake
    DEPENDS ${score} ${PROJECT_SOURCE_DIR}/cmake/render_sound.cmake ${LUMORA_SOUNDFONT}
    COMMENT "Rendering sound ${name}"
    VERBATIM)
  list(APPEND sounds ${sound_dir}/${name}.ogg)
  list(APPEND sound_lines ${sound_work}/${name}.len)
endforeach()

# A clip whose score was removed would otherwise linger in the build tree.
file(GLOB built_sounds ${sound_dir}/*.ogg)
list(REMOVE_ITEM built_sounds ${sounds} "")
if(built_sounds)
  file(REMOVE ${built_sounds})
endif()

# The lengths let a silent audio device tell how long each clip plays.
add_custom_command(
  OUTPUT ${sound_dir}/manifest.txt
  COMMAND ${CMAKE_COMMAND} -DOUT=${sound_dir}/manifest.txt "-DLINES=${sound_lines}"
          -P ${PROJECT_SOURCE_DIR}/cmake/sound_manifest.cmake
  DEPENDS ${sound_lines} ${PROJECT_SOURCE_DIR}/cmake/sound_manifest.cmake
  COMMENT "Writing the sound manifest"
  VERBATIM)
add_custom_target(sounds DEPENDS ${sounds} ${sound_dir}/manifest.txt)
add_dependencies(content sounds)
install(FILES ${sounds} ${sound_dir}/manifest.txt DESTINATION share/lumora/sounds)
install(FILES content/CREDITS.md DESTINATION share/lumora)
# The notices of the packages whose fonts and samples the game carries, and the licence texts they
# refer to, go with it.
foreach(package fonts-lato fonts-lobster fonts-noto-color-emoji timgm6mb-soundfont)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/lumora/licences RENAME ${package}.txt)
endforeach()
install(FILES /usr/share/common-licenses/GPL-2 /usr/share/common-licenses/Apache-2.0
        DESTINATION share/lumora/licences)

# The faces the text is drawn in, from the system's font packages, beside the rest of the content.
set(fonts "")
foreach(font lato/Lato-Regular.ttf lato/Lato-Bold.ttf lato/Lato-Black.ttf lobster/lobster.otf
        noto/NotoColorEmoji.ttf)
  cmake_path(GET font FILENAME name)
  string(MAKE_C_IDENTIFIER ${name} variable)
  find_file(LUMORA_FONT_${variable} ${name} PATHS /usr/share/fonts/truetype /usr/share/fonts/opentype
            PATH_SUFFIXES lato lobster noto NO_DEFAULT_PATH REQUIRED)
  list(APPEND fonts ${LUMORA_FONT_${variable}})
endforeach()
file(MAKE_DIRECTORY ${LUMORA_SHARE}/fonts)
foreach(font IN LISTS fonts)
  cmake_path(GET font FILENAME name)
  file(CREATE_LINK ${font} ${LUMORA_SHARE}/fonts/${name} SYMBOLIC)
endforeach()
install(FILES ${fonts} DESTINATION share/lumora/fonts)
