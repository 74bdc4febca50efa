# Proves that the configure-time layering check refuses a wrong include and says which file broke
# which rule. Runs the real check, with the rules the configure wrote, on a scratch copy of game/
# and of the actors' tests, first as they are (they pass), then with one breach added at a time.
#
#   cmake -DSOURCE=<checkout> -DRULES=<build>/LayeringRules.cmake -DSCRATCH=<dir> -P LayeringCheckTest.cmake

cmake_minimum_required(VERSION 3.25)

if(MODE STREQUAL "check")
  include("${RULES}")
  include("${SOURCE}/cmake/Layering.cmake")
  flankfist_fail_on_layering_problems("${ROOT}")
  return()
endif()

file(REMOVE_RECURSE "${SCRATCH}")
file(COPY "${SOURCE}/game" DESTINATION "${SCRATCH}" FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
file(COPY "${SOURCE}/tests/game/actors" DESTINATION "${SCRATCH}/tests/game" FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")

function(run_check code_var err_var)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DMODE=check "-DROOT=${SCRATCH}" "-DRULES=${RULES}" "-DSOURCE=${SOURCE}"
                          -P "${CMAKE_CURRENT_LIST_FILE}"
                  RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
  set(${code_var} "${code}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

# A breach written into `file` must fail the check with `expected` in its message.
function(expect_refused file text expected)
  file(WRITE "${SCRATCH}/${file}" "${text}")
  run_check(code err)
  file(REMOVE "${SCRATCH}/${file}")
  if(code EQUAL 0)
    message(FATAL_ERROR "the check let ${file} through")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check refused ${file} without saying \"${expected}\":\n${err}")
  endif()
endfunction()

run_check(code err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the shipped game/ should pass its own check:\n${err}")
endif()

expect_refused(game/actors/LayeringProbe.h "#pragma once\n#include \"game/ui/UIView.h\"\n"
  "game/actors/LayeringProbe.h: includes game/ui/UIView.h (module ui), but game module actors may use only: base ")
expect_refused(game/base/LayeringProbe.cpp "#include \"game/config/GameJson.h\"\n"
  "game/base/LayeringProbe.cpp: includes game/config/GameJson.h (module config), but game module base may use only: no other game module")
expect_refused(tests/game/actors/LayeringProbeTest.cpp "#include \"game/shell/GameManager.h\"\n"
  "tests/game/actors/LayeringProbeTest.cpp: includes game/shell/GameManager.h (module shell), but game module actors may use only: ")
expect_refused(tests/game/actors/LayeringProbeTest.cpp "#include \"tests/game/ui/MainViewFixture.h\"\n"
  "tests/game/actors/LayeringProbeTest.cpp: includes tests/game/ui/MainViewFixture.h (module ui)")
expect_refused(game/actors/LayeringProbe.h "#include \"game/nowhere/X.h\"\n"
  "game/actors/LayeringProbe.h: includes game/nowhere/X.h, which is in no game module")
expect_refused(game/actors/LayeringProbe.h "#include <SDL.h>\n" "game/actors/LayeringProbe.h: game code talks to SDL directly")
expect_refused(tests/support/LayeringProbe.h "#include \"tests/game/ui/UiGlobals.h\"\n"
  "tests/support/LayeringProbe.h: the test support every module links includes a game header")
message(STATUS "layering: each breach was refused with its file and rule")
