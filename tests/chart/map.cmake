velmar_add_tests(chart_map_tests
  ${CMAKE_CURRENT_LIST_DIR}/CoastlineTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProjectionTest.cpp
)
