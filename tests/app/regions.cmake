velmar_add_tests(region_tests ${CMAKE_CURRENT_LIST_DIR}/RegionChoiceTest.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
velmar_add_tests(region_window_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/RegionWindowTest.cpp)
target_link_libraries(region_window_tests PRIVATE Qt6::Test)
