velmar_add_tests(point_text_tests ${CMAKE_CURRENT_LIST_DIR}/PointTextTest.cpp)
velmar_add_tests(point_text_window_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/PointTextWindowTest.cpp)
