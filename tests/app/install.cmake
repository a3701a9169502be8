# Installs into a temporary prefix and starts every edition from there.
velmar_add_tests(install_tests ${CMAKE_CURRENT_LIST_DIR}/InstallTest.cpp)
add_dependencies(install_tests Velmar velmar_icons)
target_compile_definitions(install_tests PRIVATE VELMAR_CMAKE_COMMAND="${CMAKE_COMMAND}")
