# Speed of one whole calculation request, cell texts included.
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_run_bench.cpp)
target_link_libraries(engine_bench PRIVATE kalvio_engine benchmark::benchmark benchmark::benchmark_main)
set_target_properties(engine_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
# Every row's texts and the all-rows TSV and CSV.
add_executable(engine_schedule_bench ${CMAKE_CURRENT_LIST_DIR}/engine_schedule_bench.cpp)
target_link_libraries(engine_schedule_bench PRIVATE kalvio_resulttext benchmark::benchmark benchmark::benchmark_main)
set_target_properties(engine_schedule_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
