# Helpers that register test programs with ctest the same way in every folder.
# Each test folder lists its sources by name: a new test file is added to its
# folder's CMakeLists.txt.
include(GoogleTest)

# One GoogleTest program.  WIDGETS: the program needs a QApplication
# (offscreen); it gets our main instead of gtest_main.
function(kalvio_add_gtest name)
  cmake_parse_arguments(T "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_WIDGETS)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock ${T_LIBS})
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  # Tests that read files shipped in the source tree find them from here, not
  # from __FILE__, which a compiler cache may turn into a relative path.
  target_compile_definitions(${name} PRIVATE KALVIO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Labelled with the layer's folder, so `ctest -L engine` runs one layer and
  # the target tests_engine builds its programs.
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT TARGET tests_${layer})
    add_custom_target(tests_${layer})
  endif()
  add_dependencies(tests_${layer} ${name})
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${layer} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()

# One test program per listed source, named <prefix>_<file name without
# .cpp>; sources named *_widget_test.cpp are widget tests and link
# WIDGET_LIBS, the others LIBS.
#   kalvio_add_gtests(engine SOURCES run_calculation_test.cpp ... LIBS kalvio_engine)
function(kalvio_add_gtests prefix)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;WIDGET_LIBS" ${ARGN})
  if(NOT T_SOURCES)
    message(FATAL_ERROR "kalvio_add_gtests(${prefix}): no SOURCES")
  endif()
  foreach(src IN LISTS T_SOURCES)
    get_filename_component(stem ${src} NAME_WE)
    if(stem MATCHES "_widget_test$")
      kalvio_add_gtest(${prefix}_${stem} WIDGETS SOURCES ${src} LIBS ${T_WIDGET_LIBS})
    elseif(stem MATCHES "_test$")
      kalvio_add_gtest(${prefix}_${stem} SOURCES ${src} LIBS ${T_LIBS})
    else()
      message(FATAL_ERROR "kalvio_add_gtests(${prefix}): ${src} is not named *_test.cpp")
    endif()
  endforeach()
endfunction()

# A fuzz target: a source defining LLVMFuzzerTestOneInput.  Built with
# libFuzzer when KALVIO_FUZZ is on, otherwise with a replay driver that feeds
# it deterministic pseudo-random inputs; either way a bounded run is a test.
function(kalvio_add_fuzzer name)
  cmake_parse_arguments(F "" "RUNS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_RUNS)
    set(F_RUNS 20000)
  endif()
  add_executable(${name} ${F_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  if(KALVIO_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME fuzz_${name} COMMAND ${name} -runs=${F_RUNS} -seed=1 -max_len=4096 -rss_limit_mb=2048)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/FuzzReplayMain.cpp)
    add_test(NAME fuzz_${name} COMMAND ${name} ${F_RUNS})
  endif()
  set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# One fuzz target per listed source fuzz_<subject>.cpp, each named after its
# file and given the same libraries and number of runs.
function(kalvio_add_fuzzers)
  cmake_parse_arguments(F "" "RUNS" "SOURCES;LIBS" ${ARGN})
  foreach(src IN LISTS F_SOURCES)
    get_filename_component(stem ${src} NAME_WE)
    if(NOT stem MATCHES "^fuzz_")
      message(FATAL_ERROR "kalvio_add_fuzzers: ${src} is not named fuzz_<subject>.cpp")
    endif()
    kalvio_add_fuzzer(${stem} SOURCES ${src} LIBS ${F_LIBS} RUNS ${F_RUNS})
  endforeach()
endfunction()
