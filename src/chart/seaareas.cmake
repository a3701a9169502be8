list(APPEND CORE_SOURCES chart/SeaAreas.cpp chart/SeaAreas.h)
list(APPEND WIDGET_SOURCES chart/SeaAreaView.cpp chart/SeaAreaView.h)
