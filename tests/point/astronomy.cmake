velmar_add_tests(astronomy_tests
  ${CMAKE_CURRENT_LIST_DIR}/AstronomyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AstronomyReferenceTest.cpp
)
# The tool is run by the tests.
add_dependencies(astronomy_tests velmar-astro)
velmar_add_tests(sun_moon_window_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/SunMoonWindowTest.cpp)
