# What the tsan preset builds and runs under ThreadSanitizer: the tests of the parts where work
# crosses threads — the dispatcher, the native messages, the house ad network's own thread, the
# analytics log, and the game's services over them. Only these, so the tree stays small (CI's disk
# holds one build tree at a time).
set(FLANKFIST_THREAD_CHECKED_MODULES engine_dispatch engine_native engine_ads engine_analytics game_services)

# The target the tsan build preset builds: every thread-checked module's tests.
function(flankfist_add_thread_checks)
  if(NOT FLANKFIST_SANITIZE_THREAD OR NOT FLANKFIST_BUILD_TESTS)
    return()
  endif()
  add_custom_target(flankfist_thread_checks)
  foreach(module IN LISTS FLANKFIST_THREAD_CHECKED_MODULES)
    add_dependencies(flankfist_thread_checks ${module}_tests)
  endforeach()
endfunction()
