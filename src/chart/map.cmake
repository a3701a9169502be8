list(APPEND CORE_SOURCES
  chart/Coastline.cpp chart/Coastline.h
  chart/Projection.cpp chart/Projection.h
)
list(APPEND CORE_SOURCES chart/PointSelection.cpp chart/PointSelection.h)
list(APPEND CORE_SOURCES chart/ChartLogic.cpp chart/ChartLogic.h)
list(APPEND CORE_SOURCES chart/ToolIcons.cpp chart/ToolIcons.h)
