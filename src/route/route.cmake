list(APPEND CORE_SOURCES
  route/BoatSpeed.cpp route/BoatSpeed.h
  route/Gpx.cpp route/Gpx.h
  route/Route.cpp route/Route.h
  route/RouteDiagrams.cpp route/RouteDiagrams.h
  route/RouteStore.cpp route/RouteStore.h
  route/RouteWeather.cpp route/RouteWeather.h
  route/StationSelection.cpp route/StationSelection.h
)
list(APPEND WIDGET_SOURCES
  route/DepartureWindow.cpp route/DepartureWindow.h
  route/Prompts.cpp route/Prompts.h
  route/RouteEditor.cpp route/RouteEditor.h
  route/RouteWindow.cpp route/RouteWindow.h
)
