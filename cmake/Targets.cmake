# The few shapes that the project's targets come in.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
include(GoogleTest)

# One precompiled header serves all libraries, and a second all tests. Neither holds a header of ours, so they
# outlive every edit.
set(standard_headers
    <algorithm> <array> <cmath> <concepts> <coroutine> <cstdint> <filesystem> <functional> <limits> <map> <memory>
    <mutex> <optional> <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

add_library(tavo_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(tavo_pch PRIVATE fmt::fmt)
target_precompile_headers(tavo_pch PRIVATE ${standard_headers})

add_library(tavo_test_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(tavo_test_pch PRIVATE fmt::fmt GTest::gmock)
target_precompile_headers(tavo_test_pch PRIVATE ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>)

# Sets `variable` to the C++ sources below the given folders.
function(tavo_find_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tavo_library(<name> [FOLDERS <folder>... | SOURCES <file>...] [USES <our library>...] [PACKAGES <pkg-config name>...])
#
# A static library of all sources below FOLDERS. PACKAGES stay private to it.
function(tavo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;USES;PACKAGES")
    if(arg_FOLDERS)
        tavo_find_sources(arg_SOURCES ${arg_FOLDERS})
    endif()
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM tavo_pch)
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
    endif()
endfunction()

# tavo_tests(<folder> [<library>...])
#
# A test program of all sources below tests/<folder>: engine/scene gives engine-scene-tests. CTest runs each of its
# tests in a process of its own, from the project's root.
function(tavo_tests folder)
    string(REPLACE / - name ${folder}-tests)
    tavo_find_sources(sources ${PROJECT_SOURCE_DIR}/tests/${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE tavo_test_support ${ARGN})
    target_precompile_headers(${name} REUSE_FROM tavo_test_pch)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         TEST_PREFIX ${folder}/ NO_PRETTY_VALUES)
endfunction()
