list(APPEND WIDGET_SOURCES chart/ChartWindow.cpp chart/ChartWindow.h)
