list(APPEND WIDGET_SOURCES chart/TFKarte.cpp chart/TFKarte.h)
