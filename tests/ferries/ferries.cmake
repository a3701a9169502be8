velmar_add_tests(table_store_tests ${CMAKE_CURRENT_LIST_DIR}/TableStoreTest.cpp)
