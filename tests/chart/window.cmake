velmar_add_tests(chart_logic_tests ${CMAKE_CURRENT_LIST_DIR}/ChartLogicTest.cpp)
velmar_add_tests(chart_window_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/ChartWindowTest.cpp)
