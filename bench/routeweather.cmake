# The weather along a route and the departures compared, as shares of a
# 16.7 ms screen frame.
add_executable(bench_routeweather RouteWeatherBench.cpp BenchSupport.h)
target_link_libraries(bench_routeweather PRIVATE velmar_core)
set_target_properties(bench_routeweather PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
