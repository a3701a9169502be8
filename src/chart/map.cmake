list(APPEND CORE_SOURCES
  chart/Coastline.cpp chart/Coastline.h
  chart/Projection.cpp chart/Projection.h
)
