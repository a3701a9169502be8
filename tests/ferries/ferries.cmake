velmar_add_tests(table_store_tests ${CMAKE_CURRENT_LIST_DIR}/TableStoreTest.cpp)
velmar_add_tests(voyage_tests ${CMAKE_CURRENT_LIST_DIR}/VoyageTest.cpp)
velmar_add_tests(ferries_window_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/FerriesWindowTest.cpp)
