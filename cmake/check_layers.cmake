# Fails when a source of core/<LAYER> includes a header of a core folder outside ALLOWED.
# Every core library sees the whole tree through the project root, so the linker alone would
# not notice an include that runs back up the layers.
#   cmake -DROOT=<source dir> -DLAYER=<folder> -DALLOWED=<folder,folder,...> -DSTAMP=<file>
#         -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" allowed "${ALLOWED}")
file(GLOB_RECURSE sources "${ROOT}/core/${LAYER}/*.cpp" "${ROOT}/core/${LAYER}/*.h")
list(SORT sources)

set(faults)
foreach(source ${sources})
  file(READ "${source}" rest)
  file(RELATIVE_PATH shown "${ROOT}" "${source}")
  # The leading line break lets the pattern anchor every directive at a line start.
  set(rest "\n${rest}")
  set(line 0)
  while(TRUE)
    string(REGEX MATCH "\n[ \t]*#[ \t]*include[ \t]*[\"<]core/([A-Za-z0-9_]+)/[^\">\n]*[\">]"
           directive "${rest}")
    if(NOT directive)
      break()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    string(FIND "${rest}" "${directive}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks skipped)
    math(EXPR line "${line} + ${skipped} + 1")
    if(NOT folder IN_LIST allowed)
      string(STRIP "${directive}" text)
      list(APPEND faults "${shown}:${line}: ${text}: core/${LAYER} may not use core/${folder}")
    endif()
    string(LENGTH "${directive}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endwhile()
endforeach()

if(faults)
  # Plain lines in the compiler's file:line form, so editors can jump to them.
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  list(JOIN allowed ", " usable)
  message(NOTICE "core/${LAYER} may include only core/{${usable}}: move what both need "
          "down below both, or this code up. The layer table is in the top CMakeLists.txt.")
  message(FATAL_ERROR "An include in core/${LAYER} runs back up the layers")
endif()
file(WRITE "${STAMP}" "")
