list(APPEND CORE_SOURCES
  chart/ElementPlots.cpp chart/ElementPlots.h
)
