# One library per source tree (static, or shared with GAME_SHARED), its sources found by glob so that a new
# class needs no edit here.
function(game_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  add_library(${name} ${GAME_LIBRARY_TYPE} ${srcs} ${hdrs})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
endfunction()

# One test executable per folder under tests/: every *.cpp in it.
function(game_test_folder dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" name "test_${rel}")
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_link_libraries(${name} PRIVATE game_all platform_testing GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The runner's tests play whole runs, twice for a golden: under the
  # sanitizers on a busy machine they need more than the others.
  set(timeout 120)
  if(name STREQUAL "test_run")
    set(timeout 360)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
endfunction()
