# One static library per module folder, plus one test executable per module.
#
#   flankfist_module(<layer> <name> [DEPS mod...] [LIBS target...] [EXCLUDE folder...])
#
# <layer> is "engine" or "game"; <name> may contain a slash (backend/headless).
# The library target is <layer>_<name with / replaced by _>, e.g. engine_backend_headless.
# DEPS are module names of the same layer (or full target names of the other layer); the modules
# of the same layer named there are the only ones the module's code may include (Layering.cmake);
# LIBS are third-party targets. Sources are every .cpp under the folder; a folder with
# headers only becomes an INTERFACE library. Tests are every .cpp under tests/<layer>/<name>/.
# EXCLUDE names subfolders (relative to the module's folder and its tests' folder) that are built
# apart, e.g. a part that needs a toolkit the machine may lack.

set_property(GLOBAL PROPERTY FLANKFIST_ENGINE_TARGETS "")
set_property(GLOBAL PROPERTY FLANKFIST_GAME_TARGETS "")

function(flankfist_warnings target scope)
  target_compile_options(${target} ${scope} -Wall -Wextra -Wpedantic)
  # GCC 12 at -O2/-O3 reports -Wrestrict inside libstdc++'s own std::string code for ordinary
  # string concatenation (a false positive fixed in later compilers); it says nothing about ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} ${scope} -Wno-restrict)
  endif()
  if(FLANKFIST_WERROR)
    target_compile_options(${target} ${scope} -Werror)
  endif()
endfunction()

if(FLANKFIST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
if(FLANKFIST_SANITIZE_THREAD)
  if(FLANKFIST_SANITIZE)
    message(FATAL_ERROR "ThreadSanitizer (FLANKFIST_SANITIZE_THREAD) cannot be combined with FLANKFIST_SANITIZE")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
# The fuzz preset: every library carries libFuzzer's coverage hooks; only the harnesses link it.
if(FLANKFIST_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(flankfist_module layer name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;TEST_ENV;EXCLUDE" ${ARGN})
  string(REPLACE "/" "_" flat "${name}")
  set(target "${layer}_${flat}")
  if(TARGET ${target})
    message(FATAL_ERROR "module ${layer}/${name} is registered twice")
  endif()
  set(dir "${CMAKE_SOURCE_DIR}/${layer}/${name}")
  if(NOT IS_DIRECTORY "${dir}")
    message(FATAL_ERROR "module ${layer}/${name}: folder ${dir} does not exist")
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS "${dir}/*.h")
  foreach(skip IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${dir}/${skip}/")
    list(FILTER hdrs EXCLUDE REGEX "^${dir}/${skip}/")
  endforeach()

  set(deps "")
  set(uses "")
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    else()
      string(REPLACE "/" "_" dflat "${dep}")
      list(APPEND deps "${layer}_${dflat}")
      list(APPEND uses "${dep}")
    endif()
  endforeach()

  if(srcs)
    add_library(${target} STATIC ${srcs} ${hdrs})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${deps} ${M_LIBS})
    flankfist_warnings(${target} PRIVATE)
  else()
    add_library(${target} INTERFACE ${hdrs})
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${deps} ${M_LIBS})
  endif()

  string(TOUPPER "${layer}" LAYER)
  set_property(GLOBAL APPEND PROPERTY FLANKFIST_${LAYER}_TARGETS ${target})
  # The modules of the same layer named in DEPS are the ones this module's code may include.
  set_property(GLOBAL APPEND PROPERTY FLANKFIST_${LAYER}_MODULES ${name})
  set_property(GLOBAL PROPERTY FLANKFIST_USES_${layer}_${flat} ${uses})

  if(FLANKFIST_BUILD_TESTS)
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${layer}/${name}/*.cpp")
    foreach(skip IN LISTS M_EXCLUDE)
      list(FILTER tsrcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${layer}/${name}/${skip}/")
    endforeach()
    if(tsrcs)
      add_executable(${target}_tests ${tsrcs})
      target_link_libraries(${target}_tests PRIVATE ${target} flankfist_test_support GTest::gtest_main GTest::gmock)
      target_compile_definitions(${target}_tests PRIVATE FLANKFIST_SOURCE="${CMAKE_SOURCE_DIR}")
      flankfist_warnings(${target}_tests PRIVATE)
      set(test_props LABELS "${layer}")
      # (One label only: a list does not survive the test discovery.)
      if(FLANKFIST_SANITIZE_THREAD AND target IN_LIST FLANKFIST_THREAD_CHECKED_MODULES)
        set(test_props LABELS "threads")
      endif()
      if(M_TEST_ENV)
        list(APPEND test_props ENVIRONMENT "${M_TEST_ENV}")
      endif()
      gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
        PROPERTIES ${test_props})
    endif()
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Layering.cmake)

# Checks every include against the order declared by the modules' DEPS (cmake/Layering.cmake)
# and writes the rules to <build>/LayeringRules.cmake for the test that proves a breach fails.
# Then defines flankfist_engine and flankfist_game, the whole of each layer.
function(flankfist_check_layering)
  set(rules "")
  foreach(layer engine game)
    string(TOUPPER "${layer}" LAYER)
    get_property(modules GLOBAL PROPERTY FLANKFIST_${LAYER}_MODULES)
    set(FLANKFIST_${LAYER}_MODULES ${modules})
    string(APPEND rules "set(FLANKFIST_${LAYER}_MODULES \"${modules}\")\n")
    foreach(module IN LISTS modules)
      string(REPLACE "/" "_" flat "${module}")
      get_property(uses GLOBAL PROPERTY FLANKFIST_USES_${layer}_${flat})
      set(FLANKFIST_USES_${layer}_${flat} ${uses})
      string(APPEND rules "set(FLANKFIST_USES_${layer}_${flat} \"${uses}\")\n")
    endforeach()
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/LayeringRules.cmake" "${rules}")
  flankfist_fail_on_layering_problems("${CMAKE_SOURCE_DIR}")

  get_property(engine_targets GLOBAL PROPERTY FLANKFIST_ENGINE_TARGETS)
  get_property(game_targets GLOBAL PROPERTY FLANKFIST_GAME_TARGETS)
  add_library(flankfist_engine INTERFACE)
  target_link_libraries(flankfist_engine INTERFACE ${engine_targets})
  add_library(flankfist_game INTERFACE)
  target_link_libraries(flankfist_game INTERFACE ${game_targets} flankfist_engine)
endfunction()
