list(APPEND CORE_SOURCES
  point/WeatherSymbols.cpp point/WeatherSymbols.h
)
