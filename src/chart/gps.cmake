list(APPEND CORE_SOURCES
  chart/GpsFix.cpp chart/GpsFix.h
  chart/GpsReceiver.cpp chart/GpsReceiver.h
  chart/ChartGps.cpp chart/ChartGps.h
)
