# Start-up to a shown main menu against a bare Qt Widgets window: a script,
# run by hand (bench/startup-bench), never in CI.
add_executable(bench_bare_window BareWindow.cpp)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)
set_target_properties(bench_bare_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
