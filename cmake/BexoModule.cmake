# Helpers shared by the module CMake files. Sources are found by globbing so
# that adding a file to a module needs no build edit.

# bexo_glob_sources(<out-var> <dir> [EXCLUDE <subdir>...])
function(bexo_glob_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER found EXCLUDE REGEX "/tests/")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "${dir}/${sub}/")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The model layers never see Qt: a Qt include there stops the configure step.
function(bexo_forbid_qt dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.h" "${dir}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]*[>/\"]")
    if(hits)
      message(FATAL_ERROR "${f} includes Qt, which this layer must not: ${hits}")
    endif()
  endforeach()
endfunction()

# bexo_add_tests(<name> <dir> <libs...>): one test executable per module.
function(bexo_add_tests name dir)
  if(NOT BEXO_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${dir}/tests/*.cpp")
  list(FILTER test_sources EXCLUDE REGEX "/tests/session/")
  if(NOT test_sources)
    return()
  endif()
  add_executable(${name} ${test_sources})
  target_include_directories(${name} PRIVATE "${dir}/tests")
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BEXO_TEST_BUS_CONFIG="${BEXO_TEST_BUS_CONFIG}")
  # No session bus: the developer's own must not answer a test, nor one
  # that libdbus would start for a process with none. A test that needs a
  # bus starts its own (support/XvfbDisplay.h, a PrivateBus).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
      ENVIRONMENT_MODIFICATION DBUS_SESSION_BUS_ADDRESS=set:${BEXO_NO_SESSION_BUS}
      LABELS headless)
  bexo_add_headless(${name})
endfunction()

# bexo_add_whole_run(<target> <test name>): the test executable once more, every test in
# one process, as a developer runs it: a test that leaves state behind for
# the next one (an application, a handler, a timer) fails here though each
# passes alone, as ctest runs them. In the sanitizer build only, where a
# test's use of freed memory shows.
function(bexo_add_whole_run name test)
  if(NOT TARGET ${name} OR NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    return()
  endif()
  add_test(NAME ${test} COMMAND ${name})
  set_tests_properties(${test} PROPERTIES TIMEOUT 900
    ENVIRONMENT QT_QPA_PLATFORM=offscreen
    ENVIRONMENT_MODIFICATION DBUS_SESSION_BUS_ADDRESS=set:${BEXO_NO_SESSION_BUS}
    LABELS headless)
endfunction()

# The test executables that need no desktop (label "headless") build as one
# target, bexo-headless-tests: the release build's tests are these.
function(bexo_add_headless name)
  if(NOT TARGET bexo-headless-tests)
    add_custom_target(bexo-headless-tests)
  endif()
  add_dependencies(bexo-headless-tests ${name})
endfunction()

# The configuration of every private session bus the tests and benchmarks
# start: the standard session policy without the machine's service folders,
# so that a bus offers only the services its test starts.
set(BEXO_TEST_BUS_CONFIG "${CMAKE_CURRENT_LIST_DIR}/test-bus.conf")
# The bus address of a test that starts none: one that never connects.
set(BEXO_NO_SESSION_BUS "unix:path=/nonexistent/no-session-bus-for-this-test")

# bexo_add_session_tests(<name> <dir> <libs...>): the tests under tests/session/
# talk to services on a session bus of their own: one executable, run under
# dbus-run-session with the tests' bus configuration, so that nothing reaches
# the user's bus and nothing the machine has installed is activated on it.
function(bexo_add_session_tests name dir)
  if(NOT BEXO_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${dir}/tests/session/*.cpp")
  if(NOT test_sources)
    return()
  endif()
  find_program(BEXO_DBUS_RUN_SESSION dbus-run-session REQUIRED)
  add_executable(${name} ${test_sources})
  target_include_directories(${name} PRIVATE "${dir}/tests/session")
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${name} PRIVATE BEXO_TEST_BUS_CONFIG="${BEXO_TEST_BUS_CONFIG}")
  add_test(NAME ${name} COMMAND ${BEXO_DBUS_RUN_SESSION} --config-file=${BEXO_TEST_BUS_CONFIG} -- $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS headless)
  bexo_add_headless(${name})
endfunction()

# Where the app's loadable modules (LoadableModule) go: this build's own
# folder, and the package's private library folder.
set(BEXO_BUILD_MODULEDIR "${PROJECT_BINARY_DIR}/modules")
set(BEXO_INSTALL_MODULEDIR "${CMAKE_INSTALL_LIBDIR}/bexo")

# bexo_add_module(<name> <sources...>): a module the app loads with dlopen
# (<name>.so in the module folder, installed with the app). It exports only
# its `extern "C"` entry and must bind no symbol of the program's: every
# symbol is resolved when it links.
function(bexo_add_module name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" AUTOMOC ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY "${BEXO_BUILD_MODULEDIR}")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
  target_link_options(${name} PRIVATE "LINKER:--no-undefined")
  install(TARGETS ${name} LIBRARY DESTINATION "${BEXO_INSTALL_MODULEDIR}")
endfunction()
