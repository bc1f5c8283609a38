# Renders one score to an Ogg Vorbis clip and writes its manifest line.
#   cmake -DSCORE=x.abc|x.sox -DOUT=x.ogg -DLINE=x.len -DWORK=dir
#         -DABC2MIDI=... -DMFTEXT=... -DFLUIDSYNTH=... -DSOX=... -DSOUNDFONT=... -P render_sound.cmake
#
# A score may carry one options line, "% render: ..." in ABC or "# render: ..." in a recipe:
#   loop N     the clip loops: cut it to exactly N bars (ABC) and fold the ringing past the
#              loop point back onto its start; a recipe's end crossfades into its start
#   peak DB    normalise to this peak instead of -1 dB (for quiet beds)
#   length S   one-time clip: end it after S seconds, however long the instruments ring
cmake_minimum_required(VERSION 3.25)

set(rate 44100)
set(raw_format -t f32 -r ${rate} -c 2)
# The synthesiser's float output may pass full scale; read it with headroom, normalised later.
set(raw_input -v 0.5 ${raw_format})
# A gentle compressor, 2:1 above -14 dB, that looks 10 ms (441 samples) ahead to catch mallet
# and drum attacks. Normalising by peak alone left the percussive scores far quieter than the rest.
set(lookahead 441)
set(level norm -1 compand 0.0005,0.15 6:-70,-70,-14,-14,0,-7 0 -90 0.01)

function(Fail message)
  message(FATAL_ERROR "${SCORE}: ${message}")
endfunction()

# Runs a tool and stops the build on a non-zero exit or, for abc2midi which exits 0 regardless,
# on any error or warning in its output.
function(Run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "(Error|Warning) in line")
    list(JOIN ARGN " " command)
    Fail("`${command}` failed (${rc}):\n${out}${err}")
  endif()
endfunction()

function(RequireNonEmpty file)
  if(NOT EXISTS ${file})
    Fail("${file} was not written")
  endif()
  file(SIZE ${file} size)
  if(size EQUAL 0)
    Fail("${file} is empty")
  endif()
endfunction()

# The header field `field` of an ABC tune, e.g. "4/4" for M.
function(AbcField text field result)
  if(NOT text MATCHES "\n${field}:[ \t]*([^\n%]*)")
    Fail("no ${field}: field")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" value)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

# The tune's metre as `num` and `den`: 6/8 gives 6 and 8.
function(Metre text num den)
  AbcField("${text}" M metre)
  if(NOT metre MATCHES "^([0-9]+)/([0-9]+)$")
    Fail("a loop's metre is N/N, not `${metre}`")
  endif()
  set(${num} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${den} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

# Samples in `bars` bars of the tune, from its metre (M:) and tempo (Q:, as 1/4=120).
function(BarSamples text bars result)
  Metre("${text}" num den)
  AbcField("${text}" Q tempo)
  if(NOT tempo MATCHES "^([0-9]+)/([0-9]+)=([0-9]+)$")
    Fail("tempo `${tempo}` is not N/N=BPM")
  endif()
  # bars * (num/den wholes) / (beat wholes) beats, at bpm beats a minute; rounded to a sample.
  math(EXPR top "${bars} * ${num} * ${CMAKE_MATCH_2} * 60 * ${rate}")
  math(EXPR bottom "${den} * ${CMAKE_MATCH_1} * ${CMAKE_MATCH_3}")
  math(EXPR samples "(${top} + ${bottom} / 2) / ${bottom}")
  set(${result} ${samples} PARENT_SCOPE)
endfunction()

# Checks that every voice of the tune, rests included, ends on the loop's last bar line, so that
# none has lost or gained a beat. abc2midi closes each track a few ticks after the music's end.
function(CheckLoopEnd midi text bars)
  execute_process(COMMAND ${MFTEXT} ${midi} RESULT_VARIABLE rc OUTPUT_VARIABLE events)
  if(NOT rc EQUAL 0 OR NOT events MATCHES "division=([0-9]+)")
    Fail("cannot read ${midi}")
  endif()
  set(division ${CMAKE_MATCH_1})
  Metre("${text}" num den)
  math(EXPR expected "${bars} * ${division} * 4 * ${num} / ${den}")
  math(EXPR limit "${division} / 4")
  string(REGEX MATCHALL "Time=[0-9]+ +Meta event, end of track" ends "${events}")
  set(track 0)
  foreach(end IN LISTS ends)
    string(REGEX MATCH "[0-9]+" time "${end}")
    math(EXPR slack "${time} - ${expected}")
    if(slack LESS 0 OR slack GREATER_EQUAL limit)
      math(EXPR sixteenths "${time} * 4 / ${division}")
      Fail("track ${track} lasts about ${sixteenths} sixteenths, not ${bars} bars")
    endif()
    math(EXPR track "${track} + 1")
  endforeach()
endfunction()

function(SampleCount file result)
  execute_process(COMMAND ${SOX} --i -s ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE samples
                  ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT samples MATCHES "^[0-9]+$")
    Fail("cannot measure ${file}: ${samples}${err}")
  endif()
  set(${result} ${samples} PARENT_SCOPE)
endfunction()

foreach(variable SCORE OUT LINE WORK ABC2MIDI MFTEXT FLUIDSYNTH SOX SOUNDFONT)
  if(NOT ${variable})
    message(FATAL_ERROR "render_sound.cmake needs -D${variable}=...")
  endif()
endforeach()

cmake_path(GET SCORE STEM name)
cmake_path(GET SCORE EXTENSION LAST_ONLY kind)
file(READ ${SCORE} text)
file(MAKE_DIRECTORY ${WORK})
set(raw ${WORK}/${name}.raw)
file(REMOVE ${raw} ${OUT} ${LINE})

set(loop_bars "")
set(peak -1)
set(cut "")
if(text MATCHES "(^|\n)[%#] render:([^\n]*)")
  string(REGEX REPLACE "[ \t]+" ";" options "${CMAKE_MATCH_2}")
  list(FILTER options EXCLUDE REGEX "^$")
  while(options)
    list(POP_FRONT options option)
    if(option STREQUAL "loop")
      set(loop_bars 0)
      if(options MATCHES "^[0-9]+")
        list(POP_FRONT options loop_bars)
      endif()
    elseif(option STREQUAL "peak")
      list(POP_FRONT options peak)
    elseif(option STREQUAL "length")
      list(POP_FRONT options seconds)
      set(cut trim 0 ${seconds})
    else()
      Fail("unknown render option `${option}`")
    endif()
  endwhile()
endif()

if(kind STREQUAL ".abc")
  Run(${ABC2MIDI} ${SCORE} -o ${WORK}/${name}.mid)
  RequireNonEmpty(${WORK}/${name}.mid)
  Run(${FLUIDSYNTH} -n -i -q -F ${raw} -T raw -O float -r ${rate} -g 0.6 ${SOUNDFONT}
      ${WORK}/${name}.mid)
elseif(kind STREQUAL ".sox")
  # The recipe is an argument list, split here rather than by a shell.
  string(REGEX REPLACE "(^|\n)#[^\n]*" "" recipe "${text}")
  string(STRIP "${recipe}" recipe)
  separate_arguments(recipe UNIX_COMMAND "${recipe}")
  if(NOT recipe)
    Fail("the recipe is empty")
  endif()
  Run(${SOX} -V1 -n ${raw_format} ${raw} ${recipe})
else()
  Fail("a score is .abc or .sox")
endif()
RequireNonEmpty(${raw})

if(loop_bars STREQUAL "")
  # One-time clip: no silence before it, its ringing cut where it fades below hearing, and a 30 ms
  # fade so the cut does not click. The fade runs on the reversed audio, whose length is known.
  # The look-ahead delay adds silence in front, which the trim takes away again.
  Run(${SOX} -V1 ${raw_input} ${raw} -C 4 ${OUT} ${level}
      silence 1 0.001 -54d ${cut} reverse silence 1 0.005 -54d fade h 0.03 reverse norm ${peak})
else()
  if(kind STREQUAL ".abc")
    if(loop_bars LESS_EQUAL 0)
      Fail("an ABC loop needs its bar count: `render: loop BARS`")
    endif()
    BarSamples("${text}" ${loop_bars} length)
    CheckLoopEnd(${WORK}/${name}.mid "${text}" ${loop_bars})
    # The rests are part of the music: keep them, cut at the bar line, and mix what rings past
    # it onto the start, where it would sound when the clip repeats.
    set(head_fade "")
    set(tail_fade "")
  else()
    # A synthesised loop need not match itself at the seam (noise never does): its last 50 ms
    # fade out over its first 50 ms, which fade in.
    set(crossfade 2205)
    file(SIZE ${raw} bytes)
    math(EXPR length "${bytes} / 8 - ${crossfade}") # two float channels
    if(length LESS_EQUAL crossfade)
      Fail("a looping recipe must last more than 0.1 s")
    endif()
    set(head_fade fade t ${crossfade}s)
    set(tail_fade fade t 0 ${crossfade}s ${crossfade}s)
  endif()
  set(head ${WORK}/${name}.head.wav)
  set(tail ${WORK}/${name}.tail.wav)
  Run(${SOX} -V1 ${raw_input} ${raw} ${head} trim 0 ${length}s ${head_fade})
  SampleCount(${head} head_length)
  if(head_length LESS length)
    Fail("the score is shorter than its ${loop_bars} loop bars")
  endif()
  Run(${SOX} -V1 ${raw_input} ${raw} ${tail} trim ${length}s ${tail_fade})
  set(folded ${WORK}/${name}.folded.wav)
  SampleCount(${tail} tail_length)
  if(tail_length GREATER 0)
    Run(${SOX} -V1 -m ${head} ${tail} ${folded} trim 0 ${length}s)
  else()
    file(RENAME ${head} ${folded})
  endif()
  # The compressor runs over the loop three times and keeps the middle pass, which meets both
  # seams already settled, as it will when the clip repeats.
  math(EXPR second_pass "${length} + ${lookahead}")
  Run(${SOX} -V1 ${folded} ${folded} ${folded} -C 4 ${OUT} ${level} trim ${second_pass}s
      ${length}s norm ${peak})
endif()

RequireNonEmpty(${OUT})
# The raw renders run to tens of megabytes each; only the clip is kept.
file(REMOVE ${raw} ${WORK}/${name}.head.wav ${WORK}/${name}.tail.wav ${WORK}/${name}.folded.wav)
SampleCount(${OUT} samples)
if(samples EQUAL 0)
  Fail("the clip is silent")
endif()
# Seconds to the millisecond, rounded, from the sample count.
math(EXPR ms "(${samples} * 1000 + ${rate} / 2) / ${rate}")
math(EXPR whole "${ms} / 1000")
math(EXPR part "${ms} % 1000 + 1000")
string(SUBSTRING ${part} 1 3 part)
file(WRITE ${LINE} "${name} ${whole}.${part}\n")
