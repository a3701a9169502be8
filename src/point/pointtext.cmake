list(APPEND CORE_SOURCES point/PointText.cpp point/PointText.h)
list(APPEND WIDGET_SOURCES point/PointTextWindow.cpp point/PointTextWindow.h)
