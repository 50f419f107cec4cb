# The planner window: a keystroke of a busy plan to the updated, painted
# window; and opening it in a fresh process from its library, from a program
# that does not link it.
add_executable(plan_window_bench ${CMAKE_CURRENT_SOURCE_DIR}/plan_window_bench.cpp)
target_include_directories(plan_window_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support ${PROJECT_SOURCE_DIR}/bench)
target_link_libraries(plan_window_bench PRIVATE kalvio_planner_window kalvio_app Qt6::Test benchmark::benchmark)
set_target_properties(plan_window_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(plan_window_open_bench ${CMAKE_CURRENT_SOURCE_DIR}/plan_window_open_bench.cpp)
target_include_directories(plan_window_open_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support ${PROJECT_SOURCE_DIR}/bench)
target_link_libraries(plan_window_open_bench PRIVATE kalvio_app benchmark::benchmark)
target_compile_definitions(plan_window_open_bench
  PRIVATE KALVIO_PLANNER_LIBRARY_PATH="$<TARGET_FILE:kalvio_planner_window>")
add_dependencies(plan_window_open_bench kalvio_planner_window)
set_target_properties(plan_window_open_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
