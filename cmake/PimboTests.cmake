# The tests, in three binaries so that a change rebuilds and relinks only its part: the engine's (engine,
# platform stand-ins and build tools), the end-to-end tests that run the player, and the game's (every other
# folder under tests/, so that a new folder lands there by itself). Test sources are globbed by folder.
# Each binary precompiles the test framework and the JSON header.

set(PIMBO_ENGINE_TEST_DIRS tests/engine tests/platform tests/tools)
set(PIMBO_E2E_TEST_DIRS tests/e2e)
file(GLOB pimbo_test_folders LIST_DIRECTORIES true RELATIVE "${CMAKE_SOURCE_DIR}" CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/tests/*")
set(PIMBO_GAME_TEST_DIRS "")
foreach(folder IN LISTS pimbo_test_folders)
  if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${folder}" AND NOT folder IN_LIST PIMBO_ENGINE_TEST_DIRS
     AND NOT folder IN_LIST PIMBO_E2E_TEST_DIRS)
    list(APPEND PIMBO_GAME_TEST_DIRS "${folder}")
  endif()
endforeach()

include(GoogleTest)

# One test binary over the given folders. SUITES runs each test suite in one process (its tests share
# the process, in their order); otherwise every test runs in a process of its own.
function(pimbo_test_binary name)
  cmake_parse_arguments(ARG "SUITES;LOG_GUARD" "" "DIRS;LINKS" ${ARGN})
  pimbo_sources(sources ${ARG_DIRS})
  # LOG_GUARD fails a test on an error-level log line that the test did not collect itself.
  if(ARG_LOG_GUARD)
    list(APPEND sources "${CMAKE_SOURCE_DIR}/tests/support/ErrorLogGuard.cpp")
    list(REMOVE_DUPLICATES sources)
  endif()
  add_executable(${name} ${sources})
  pimbo_warnings(${name})
  # Test helpers are included from the source root, as "tests/…"; the older form from tests/ still builds
  # until no test uses it (docs/CONVENTIONS.md).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} pimbo_build_paths)
  # Nearly every test source includes the test framework, and many the JSON header: parsed once per binary.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)
  add_dependencies(${name} pimbo pimbo_bundles)
  if(ARG_SUITES)
    pimbo_discover_suites(${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# Lists the binary's suites after each link and adds one ctest test per suite.
function(pimbo_discover_suites target)
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "BINARY=$<TARGET_FILE:${target}>" -D "OUTPUT=${suites_file}"
            -D "WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}" -P "${CMAKE_SOURCE_DIR}/cmake/PimboListSuites.cmake"
    VERBATIM)
  # A build that leaves the binary out (the fuzz build) has no list; ctest then counts one failing
  # placeholder instead of stopping at a missing file, as the discovered tests do.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE "${include_file}"
       "if(EXISTS [=[${suites_file}]=])\n  include([=[${suites_file}]=])\nelse()\n"
       "  add_test([=[${target}_NOT_BUILT]=] [=[${target}_NOT_BUILT]=])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

set(PIMBO_TEST_FRAMEWORK GTest::gtest GTest::gmock GTest::gtest_main)
pimbo_test_binary(pimbo_engine_tests SUITES LOG_GUARD DIRS ${PIMBO_ENGINE_TEST_DIRS}
  LINKS pimbo_platform pimbo_bundle_sources ${PIMBO_TEST_FRAMEWORK} PkgConfig::HTTPLIB ZLIB::ZLIB)
# The end-to-end tests read what the player prints; their binary links no engine and logs nothing of its own.
pimbo_test_binary(pimbo_e2e_tests DIRS ${PIMBO_E2E_TEST_DIRS} LINKS ${PIMBO_TEST_FRAMEWORK})
pimbo_test_binary(pimbo_game_tests SUITES LOG_GUARD DIRS ${PIMBO_GAME_TEST_DIRS}
  LINKS pimbo_game pimbo_localbackend pimbo_bundle_sources ${PIMBO_TEST_FRAMEWORK} PkgConfig::HTTPLIB ZLIB::ZLIB)

# A build without the developers' tools carries none of them: the game library, which the player and every
# test link, holds no symbol of the main-game debugger (and does hold the main game view it would sit on).
if(NOT PIMBO_DEBUG_TOOLS)
  find_program(PIMBO_NM nm REQUIRED)
  add_test(NAME GameLibraryHasNoDebugTools
           COMMAND sh -c "symbols=$('${PIMBO_NM}' -C \"$1\") && printf '%s' \"$symbols\" | grep -q MainGameView && ! printf '%s' \"$symbols\" | grep -q MainGameDebugger"
                   sh $<TARGET_FILE:pimbo_game>)
endif()
