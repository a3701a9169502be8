velmar_add_tests(gps_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/GpsTest.cpp)
