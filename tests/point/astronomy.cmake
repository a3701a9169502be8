velmar_add_tests(astronomy_tests
  ${CMAKE_CURRENT_LIST_DIR}/AstronomyReferenceTest.cpp
)
