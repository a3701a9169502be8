# Sun and moon events against python3-ephem: bench_astro does our part,
# bench/astro-vs-ephem runs both and prints the ratio (by hand, not in CI).
add_executable(bench_astro AstroBench.cpp BenchSupport.h)
target_link_libraries(bench_astro PRIVATE velmar_core)
set_target_properties(bench_astro PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_custom_target(bench_astro_vs_ephem COMMAND ${CMAKE_SOURCE_DIR}/bench/astro-vs-ephem ${CMAKE_BINARY_DIR}
  DEPENDS bench_astro WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} USES_TERMINAL)
