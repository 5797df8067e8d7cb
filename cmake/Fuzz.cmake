# Fuzz targets: one file per decoder under tests/fuzz/, each defining
# LLVMFuzzerTestOneInput, with its seed corpus in tests/fuzz/corpus/<name>/.
#
# GAME_FUZZ=ON (Clang only): every target is a libFuzzer program and all code
# is built with the coverage libFuzzer steers by (scripts/fuzz).
# Otherwise each target is a plain program that replays its corpus, run by
# ctest under the build's sanitizers (label "fuzz").
option(GAME_FUZZ "Build the fuzz targets as libFuzzer programs (Clang only)" OFF)

if(GAME_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GAME_FUZZ needs Clang (CXX=clang++)")
  endif()
  # Clang 14 cannot emit the function-type check's prologue data next to the
  # coverage tables ("Cannot represent a difference across sections"); the
  # rest of UndefinedBehaviorSanitizer stays on.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

# `src` is tests/fuzz/<Name>Fuzz.cpp; the program is fuzz_<Name>.
function(game_fuzz_target src)
  get_filename_component(stem ${src} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" name ${stem})
  set(target fuzz_${name})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  if(GAME_FUZZ)
    add_executable(${target} ${src})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${target} ${src} ${CMAKE_CURRENT_SOURCE_DIR}/replay/ReplayMain.cpp)
    add_test(NAME fuzz.${name} COMMAND ${target} ${corpus})
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 120)
  endif()
  target_compile_options(${target} PRIVATE ${GAME_WARNINGS})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE game_all table_to_script_lib)
endfunction()
