velmar_add_tests(reports_tests WIDGETS
  ${CMAKE_CURRENT_LIST_DIR}/TextReportsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextReportsWindowTest.cpp
)
