# The JNI host (engine/native/jni), the app's own Java classes (java/) and the tests that run them
# in a real Java VM. They need a JDK (javac, jni.h, libjvm); without one they are left out with a
# single message, and the rest of the build is unchanged.
#
# The desktop game never links the JNI host: it is the phone's INativeHost, built and tested here
# so that what the phone runs is the code this repository checks.

find_package(Java 17 COMPONENTS Development QUIET)
if(Java_FOUND)
  # The VM and jni.h of the same JDK as javac, whatever else is installed beside it.
  get_filename_component(_flankfist_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(_flankfist_jdk "${_flankfist_javac}" DIRECTORY)
  get_filename_component(_flankfist_jdk "${_flankfist_jdk}" DIRECTORY)
  set(JAVA_HOME "${_flankfist_jdk}")
  find_package(JNI QUIET COMPONENTS JVM)
endif()

if(NOT Java_FOUND OR NOT JNI_FOUND OR NOT TARGET JNI::JVM)
  message(STATUS "No JDK 17 (javac, jni.h, libjvm) found: the JNI host and its tests are skipped "
                 "(Debian: apt-get install openjdk-17-jdk-headless)")
  set(FLANKFIST_JNI_HOST OFF)
  return()
endif()
set(FLANKFIST_JNI_HOST ON)
message(STATUS "JNI host: ${JAVA_HOME} (Java ${Java_VERSION_STRING})")

include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -Xlint:all -Werror)

# The classes the game's native side relies on in every app build.
file(GLOB_RECURSE flankfist_java_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/java/*.java")
add_jar(flankfist_java SOURCES ${flankfist_java_sources} OUTPUT_NAME flankfist-app)

file(GLOB_RECURSE jni_srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/native/jni/*.cpp")
add_library(engine_native_jni STATIC ${jni_srcs})
target_include_directories(engine_native_jni PUBLIC "${CMAKE_SOURCE_DIR}")
target_link_libraries(engine_native_jni PUBLIC engine_native JNI::JNI JNI::JVM)
flankfist_warnings(engine_native_jni PRIVATE)

if(FLANKFIST_BUILD_TESTS)
  # Stand-ins for the host activity and the bridge class that record what the game asks of them.
  file(GLOB_RECURSE jni_test_java CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/engine/native/jni/java/*.java")
  add_jar(flankfist_java_test_classes SOURCES ${jni_test_java} INCLUDE_JARS flankfist_java
          OUTPUT_NAME flankfist-jni-test)
  get_target_property(app_jar flankfist_java JAR_FILE)
  get_target_property(test_jar flankfist_java_test_classes JAR_FILE)

  # One executable: a process can make only one Java VM, so its tests share the one the first
  # of them starts.
  file(GLOB jni_test_srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/engine/native/jni/*.cpp")
  add_executable(engine_native_jni_tests ${jni_test_srcs})
  target_link_libraries(engine_native_jni_tests PRIVATE engine_native_jni engine_dispatch GTest::gtest_main)
  target_compile_definitions(engine_native_jni_tests PRIVATE FLANKFIST_JNI_CLASSPATH="${app_jar}:${test_jar}")
  add_dependencies(engine_native_jni_tests flankfist_java flankfist_java_test_classes)
  flankfist_warnings(engine_native_jni_tests PRIVATE)
  set(jni_test_props LABELS "engine")
  if(FLANKFIST_SANITIZE)
    # The VM uses faulting loads on purpose (null checks, safepoints) and handles the signal
    # itself; its own allocations outlive the process's end, so the leak check cannot tell ours.
    list(APPEND jni_test_props ENVIRONMENT
         "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")
  endif()
  gtest_discover_tests(engine_native_jni_tests DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" PROPERTIES ${jni_test_props})
endif()
