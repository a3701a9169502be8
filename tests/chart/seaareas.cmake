velmar_add_tests(sea_area_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/SeaAreasTest.cpp)
