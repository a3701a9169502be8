# velmar-fetch against curl on a 200 MB file from a local server: a script,
# run by hand (bench/fetch-bench), never in CI.
add_custom_target(bench_fetch COMMAND ${CMAKE_SOURCE_DIR}/bench/fetch-bench ${CMAKE_BINARY_DIR}
  DEPENDS velmar-fetch WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} USES_TERMINAL)
