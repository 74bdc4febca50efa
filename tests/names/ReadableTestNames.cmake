# Fails when a test's name holds a case's raw bytes. gtest shows a parameter whose type has no
# PrintTo as "N-byte object <...>", pointers included, and the test discovery puts that text into
# the ctest name, which then changes from build to build and run to run. The cure is a PrintTo
# beside the case type (and, for named cases, tests/support/CaseNames.h).
#
#   cmake -DCTEST=<ctest> -DBUILD=<build folder> -P ReadableTestNames.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CTEST}" -N WORKING_DIRECTORY "${BUILD}"
                RESULT_VARIABLE code OUTPUT_VARIABLE listing ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD}:\n${err}")
endif()
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" raw "${listing}")
if(raw)
  list(JOIN raw "\n" lines)
  message(FATAL_ERROR "these test names print their case as raw bytes; give the case type a PrintTo:\n${lines}")
endif()
