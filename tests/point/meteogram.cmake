velmar_add_tests(meteogram_tests ${CMAKE_CURRENT_LIST_DIR}/MeteogramTest.cpp)
velmar_add_tests(meteogram_window_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/MeteogramWindowTest.cpp)
