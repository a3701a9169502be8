list(APPEND CORE_SOURCES point/Astronomy.cpp point/Astronomy.h point/SunMoonText.cpp point/SunMoonText.h)
list(APPEND WIDGET_SOURCES point/SunMoonWindow.cpp point/SunMoonWindow.h)
