# The chart window: opening it for 999 periods, redrawing it after a new
# calculation; and loading its library in a fresh process, from a program
# that does not link it.
add_executable(app_chart_bench ${CMAKE_CURRENT_SOURCE_DIR}/app_chart_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/QtBenchMain.cpp)
target_include_directories(app_chart_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(app_chart_bench PRIVATE kalvio_app kalvio_chart Qt6::Test benchmark::benchmark)
set_target_properties(app_chart_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(app_chart_load_bench ${CMAKE_CURRENT_SOURCE_DIR}/app_chart_load_bench.cpp)
target_include_directories(app_chart_load_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(app_chart_load_bench PRIVATE Qt6::Widgets benchmark::benchmark)
target_compile_definitions(app_chart_load_bench PRIVATE KALVIO_CHART_LIBRARY_PATH="$<TARGET_FILE:kalvio_chart>")
add_dependencies(app_chart_load_bench kalvio_chart)
set_target_properties(app_chart_load_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
