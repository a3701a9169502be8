list(APPEND CORE_SOURCES
  data/DateTime.cpp data/DateTime.h
  data/Geo.h
  data/Helpers.cpp data/Helpers.h
  data/Ports.cpp data/Ports.h
  data/Real48.cpp data/Real48.h
  data/RecordFile.cpp data/RecordFile.h
  data/Round.h
  data/TextFiles.cpp data/TextFiles.h
)
list(APPEND CORE_SOURCES data/DataFiles.cpp data/DataFiles.h)
