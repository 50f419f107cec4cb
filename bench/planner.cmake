# The loan planner: a full plan with its comparisons, each solve, and a whole
# kalvio-cli plan process beside a table process.
add_executable(planner_bench ${CMAKE_CURRENT_LIST_DIR}/planner_bench.cpp)
target_link_libraries(planner_bench PRIVATE kalvio_planner benchmark::benchmark benchmark::benchmark_main)
target_compile_definitions(planner_bench PRIVATE KALVIO_CLI_PATH="$<TARGET_FILE:kalvio-cli>")
add_dependencies(planner_bench kalvio-cli)
set_target_properties(planner_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
