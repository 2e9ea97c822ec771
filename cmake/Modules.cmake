# Warnings and sanitizers shared by every target of ours.
add_library(corvane_warnings INTERFACE)
target_compile_options(corvane_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12 reports std::string concatenation at -O2 as overlapping copies (a known false positive).
target_compile_options(corvane_warnings INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# clang 14 takes a routine that starts its own next run after a wait for endless recursion (it is not: the
# coroutine returns before the new one runs).
target_compile_options(corvane_warnings INTERFACE $<$<CXX_COMPILER_ID:Clang>:-Wno-infinite-recursion>)
if(CORVANE_WERROR)
  target_compile_options(corvane_warnings INTERFACE -Werror)
endif()
if(CORVANE_SANITIZE)
  target_compile_options(corvane_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(corvane_warnings INTERFACE -fsanitize=address,undefined)
endif()
if(CORVANE_TSAN)
  target_compile_options(corvane_warnings INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(corvane_warnings INTERFACE -fsanitize=thread)
endif()

# The layers as the build defines them, in their order: one line per module ("name|dirs|deps|recurse"),
# written to module_layers.txt for the include check (tools/layers).
function(corvane_record_layer name dirs deps recurse)
  if(recurse)
    set(recurse 1)
  else()
    set(recurse 0)
  endif()
  string(REPLACE ";" "," dirs "${dirs}")
  string(REPLACE ";" "," deps "${deps}")
  set_property(GLOBAL APPEND PROPERTY CORVANE_LAYERS "${name}|${dirs}|${deps}|${recurse}")
endfunction()
function(corvane_write_layers file)
  get_property(layers GLOBAL PROPERTY CORVANE_LAYERS)
  string(REPLACE ";" "\n" text "${layers}")
  file(WRITE ${file} "${text}\n")
endfunction()

# corvane_module(name DIRS dir... [DEPS target...] [LIBS target...] [RECURSE])
# A static library made of every .cpp under its folders; headers are included as "engine/core/x.h".
function(corvane_module name)
  cmake_parse_arguments(M "RECURSE" "" "DIRS;DEPS;LIBS" ${ARGN})
  corvane_record_layer(${name} "${M_DIRS}" "${M_DEPS}" ${M_RECURSE})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    if(M_RECURSE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_LIBS} corvane_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_LIBS} corvane_warnings)
  endif()
endfunction()

# corvane_tests(name DIR dir LIBS target... [SUPPORT lib] [LABELS label...] [WHOLE_SHARDS n])
# One test program per folder under tests/. ctest runs every case in its own process, and each program
# once whole and shuffled (whole.<name>); its main calls engine::ResetProcessState() before every test.
# A program too long to run whole in CI gives WHOLE_SHARDS: its whole run is labelled long (make
# test-long) and CI runs one shuffled slice of 1/n of its cases (slice.<name>).
include(GoogleTest)
function(corvane_tests name)
  cmake_parse_arguments(T "" "DIR;SUPPORT;WHOLE_SHARDS" "LIBS;LABELS" ${ARGN})
  if(NOT T_SUPPORT)
    set(T_SUPPORT test_support)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${T_SUPPORT} test_reset_main GTest::gmock corvane_warnings)
  # Tests find the tree's files through this, never through __FILE__ (a compiler cache may make that relative).
  target_compile_definitions(${name} PRIVATE CORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "CORVANE_ASSETS=${CMAKE_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
  # The whole program once, in a shuffled order, so state one case leaves behind fails here (gtest prints
  # the seed to repeat an order with --gtest_random_seed).
  add_test(NAME whole.${name} COMMAND ${name} --gtest_shuffle WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(whole_labels whole ${T_LABELS})
  if(T_WHOLE_SHARDS)
    list(APPEND whole_labels long)
    add_test(NAME slice.${name} COMMAND ${name} --gtest_shuffle WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(slice.${name} PROPERTIES LABELS "whole;${T_LABELS}"
      ENVIRONMENT "CORVANE_ASSETS=${CMAKE_SOURCE_DIR}/assets;GTEST_TOTAL_SHARDS=${T_WHOLE_SHARDS};GTEST_SHARD_INDEX=0"
      COST 10000)
  endif()
  # A high cost puts the whole runs, the longest entries, first in ctest's queue even on a clean clone
  # that has no timings of earlier runs, so they do not start last and stretch the run.
  set_tests_properties(whole.${name} PROPERTIES LABELS "${whole_labels}"
    ENVIRONMENT "CORVANE_ASSETS=${CMAKE_SOURCE_DIR}/assets" COST 10000)
endfunction()
