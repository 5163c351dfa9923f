# One static library per engine module and per game folder, each globbing its own sources,
# so a module builds and tests on its own.
set(FIVEFOLD_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)

# Heavy headers nearly every file includes, compiled once and shared: a clean build is what CI pays for.
option(FIVEFOLD_PCH "Share precompiled headers between targets" ON)
set(FIVEFOLD_PCH_HEADERS <algorithm> <functional> <memory> <optional> <string> <string_view> <vector>
    <nlohmann/json.hpp> <fmt/format.h>)

function(fivefold_pch_host name)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
  target_compile_options(${name} PRIVATE ${FIVEFOLD_WARNINGS})
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json spdlog::spdlog ${ARGN})
  target_precompile_headers(${name} PRIVATE ${FIVEFOLD_PCH_HEADERS} ${FIVEFOLD_PCH_EXTRA})
endfunction()

# Files of a target compiled in batches: a third of the clean-build time. Names private to a file
# (anonymous namespaces, statics) must therefore differ between the files of one folder.
option(FIVEFOLD_UNITY "Compile each target's files in batches" ON)

function(fivefold_fast_build target host)
  if(FIVEFOLD_PCH)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${FIVEFOLD_UNITY} UNITY_BUILD_BATCH_SIZE 8)
endfunction()

if(FIVEFOLD_PCH)
  fivefold_pch_host(fivefold_pch_lib)
endif()

function(fivefold_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${FIVEFOLD_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  fivefold_fast_build(${name} fivefold_pch_lib)
endfunction()

# Sets each test process's environment (see the file); compiled on its own, so the paths it is given
# leave the shared precompiled header alone.
set(FIVEFOLD_TEST_ENVIRONMENT ${PROJECT_SOURCE_DIR}/tests/support/TestEnvironment.cpp)

# A test executable made of every .cpp in a folder, registered with CTest.
function(fivefold_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no tests yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${FIVEFOLD_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(FIVEFOLD_PCH AND NOT TARGET fivefold_pch_test)
    set(FIVEFOLD_PCH_EXTRA <gtest/gtest.h> <gmock/gmock.h>)
    fivefold_pch_host(fivefold_pch_test GTest::gtest GTest::gmock)
  endif()
  fivefold_fast_build(${name} fivefold_pch_test)
  target_sources(${name} PRIVATE ${FIVEFOLD_TEST_ENVIRONMENT})
  # Source properties hold in the folder that sets them, so each test's folder sets them again.
  set_source_files_properties(${FIVEFOLD_TEST_ENVIRONMENT} PROPERTIES
    SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON
    COMPILE_DEFINITIONS "FIVEFOLD_TEST_CLIP_CACHE=\"${PROJECT_BINARY_DIR}/clip-cache\";FIVEFOLD_LSAN_SUPPRESSIONS=\"${PROJECT_SOURCE_DIR}/tools/lsan-system.supp\"")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

function(fivefold_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
