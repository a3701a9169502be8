list(APPEND CORE_SOURCES point/Meteogram.cpp point/Meteogram.h)
list(APPEND WIDGET_SOURCES point/MeteogramWindow.cpp point/MeteogramWindow.h)
