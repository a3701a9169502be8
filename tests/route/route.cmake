velmar_add_tests(route_tests ${CMAKE_CURRENT_LIST_DIR}/RouteStoreTest.cpp)
velmar_add_tests(route_editor_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/RouteEditorTest.cpp)
velmar_add_tests(route_weather_tests ${CMAKE_CURRENT_LIST_DIR}/RouteWeatherTest.cpp)
velmar_add_tests(route_diagram_tests ${CMAKE_CURRENT_LIST_DIR}/RouteDiagramsTest.cpp)
