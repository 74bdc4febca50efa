# The layering rule, checked on the includes: a module's files may include headers of their own
# module and of the modules it lists in its DEPS, nothing else of its layer (game modules may use
# all of engine/). A game module's tests (tests/game/<module>/) are held to the same rule, test
# helpers of tests/game/<other>/ included. The engine never includes game/; the game never
# includes SDL. The test support every module links (tests/support/) never includes game/.
#
# Used at configure time (flankfist_check_layering) and by the test that proves a wrong include
# fails (tests/layering). Both read the rules from variables:
#   FLANKFIST_<LAYER>_MODULES       the layer's module names (engine: core trace ... backend/sdl)
#   FLANKFIST_USES_<layer>_<flat>   the modules module <flat> may use (its DEPS of the same layer)

# The registered module whose folder holds `path` (relative to the layer's folder), or "".
function(_flankfist_module_of out layer path)
  string(TOUPPER "${layer}" LAYER)
  set(best "")
  string(LENGTH "" bestLength)
  foreach(m IN LISTS FLANKFIST_${LAYER}_MODULES)
    string(LENGTH "${m}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${m}/" AND n GREATER bestLength)
      set(best "${m}")
      set(bestLength ${n})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Appends to the list `listVar` one line per include of `file` that breaks module `module`'s rule.
# `prefix` is the folder an include names ("game", or "tests/game" for test helpers).
function(_flankfist_check_file listVar root file layer module prefix)
  string(REPLACE "/" "_" flat "${module}")
  set(allowed ${module} ${FLANKFIST_USES_${layer}_${flat}})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${prefix}/")
  file(RELATIVE_PATH shown "${root}" "${file}")
  set(found ${${listVar}})
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"${prefix}/([^\"]*)\".*" "\\1" target "${line}")
    _flankfist_module_of(used ${layer} "${target}")
    if(used STREQUAL "")
      list(APPEND found "${shown}: includes ${prefix}/${target}, which is in no ${layer} module")
    elseif(NOT used IN_LIST allowed)
      string(REPLACE ";" " " uses "${FLANKFIST_USES_${layer}_${flat}}")
      if(uses STREQUAL "")
        set(uses "no other ${layer} module")
      endif()
      list(APPEND found
           "${shown}: includes ${prefix}/${target} (module ${used}), but ${layer} module ${module} may use only: ${uses}")
    endif()
  endforeach()
  set(${listVar} "${found}" PARENT_SCOPE)
endfunction()

# Appends to the list `listVar` a line for each file under `root`/`folder` with a line matching
# `regex`.
function(_flankfist_forbid listVar root folder regex what)
  set(found ${${listVar}})
  file(GLOB_RECURSE files "${root}/${folder}/*.h" "${root}/${folder}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" bad REGEX "${regex}")
    if(bad)
      file(RELATIVE_PATH shown "${root}" "${f}")
      list(APPEND found "${shown}: ${what}: ${bad}")
    endif()
  endforeach()
  set(${listVar} "${found}" PARENT_SCOPE)
endfunction()

# Every breach of the rules under `root` (a checkout), one line each, into `out`.
function(flankfist_layering_problems out root)
  set(problems "")
  foreach(layer engine game)
    string(TOUPPER "${layer}" LAYER)
    foreach(module IN LISTS FLANKFIST_${LAYER}_MODULES)
      file(GLOB_RECURSE files "${root}/${layer}/${module}/*.h" "${root}/${layer}/${module}/*.cpp")
      # The engine's tests link the whole engine (through the test support); the game's link
      # only their module and what it may use, so they are held to its rule.
      set(tests "")
      if(layer STREQUAL "game")
        file(GLOB_RECURSE tests "${root}/tests/${layer}/${module}/*.h" "${root}/tests/${layer}/${module}/*.cpp")
      endif()
      foreach(f IN LISTS files tests)
        _flankfist_check_file(problems "${root}" "${f}" ${layer} ${module} "${layer}")
      endforeach()
      foreach(f IN LISTS tests)
        _flankfist_check_file(problems "${root}" "${f}" ${layer} ${module} "tests/${layer}")
      endforeach()
    endforeach()
  endforeach()

  _flankfist_forbid(problems "${root}" engine "#include[ \t]*[\"<]game/" "the engine includes a game header")
  _flankfist_forbid(problems "${root}" game "#include[ \t]*[\"<]SDL" "game code talks to SDL directly")
  # Every module's tests link the shared test support, the engine's too; a layer's own helpers
  # (its globals' reset) live in tests/game/<layer>/.
  _flankfist_forbid(problems "${root}" tests/support "#include[ \t]*[\"<](game|tests/game)/"
                    "the test support every module links includes a game header")
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# Stops with every breach listed.
function(flankfist_fail_on_layering_problems root)
  flankfist_layering_problems(problems "${root}")
  if(problems)
    list(LENGTH problems count)
    string(REPLACE ";" "\n  " text "${problems}")
    message(FATAL_ERROR "layering: ${count} include(s) break the order declared in CMakeLists.txt:\n  ${text}")
  endif()
endfunction()
