list(APPEND CORE_SOURCES
  route/Gpx.cpp route/Gpx.h
  route/Route.cpp route/Route.h
  route/RouteStore.cpp route/RouteStore.h
)
list(APPEND WIDGET_SOURCES
  route/Prompts.cpp route/Prompts.h
  route/RouteEditor.cpp route/RouteEditor.h
)
