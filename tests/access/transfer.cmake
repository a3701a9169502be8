velmar_add_tests(access_transfer_tests
  ${CMAKE_CURRENT_LIST_DIR}/DialUpTest.cpp
)
