list(APPEND WIDGET_SOURCES chart/ChartWindow.cpp chart/ChartWindow.h)
list(APPEND WIDGET_SOURCES chart/ToolButtons.cpp chart/ToolButtons.h)
