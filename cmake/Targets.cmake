include(GoogleTest)

# kestrune_library(NAME [PUBLIC libs...] [PRIVATE libs...])
# Every source under the folder NAME, but for the programs' *main.cpp, as the library kestrune_NAME.
function(kestrune_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(kestrune_${name} STATIC ${sources})
  target_include_directories(kestrune_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(kestrune_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# kestrune_tests(NAME [DRAWS] [ONE_AT_A_TIME] libs...): every source under the folder NAME as the test program NAME_tests.
# DRAWS switches leak checks off: the graphics driver leaks, and is unloaded before it can be named in a suppression.
# ONE_AT_A_TIME keeps its tests from running beside each other, for those that write to the same place.
function(kestrune_tests name)
  cmake_parse_arguments(ARG "DRAWS;ONE_AT_A_TIME" "" "" ${ARGN})
  set(properties PROPERTIES)
  if(ARG_DRAWS)
    list(APPEND properties ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
  endif()
  if(ARG_ONE_AT_A_TIME)
    list(APPEND properties RESOURCE_LOCK ${name})
  endif()
  if(properties STREQUAL "PROPERTIES")
    set(properties "")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST ${properties})
endfunction()
