list(APPEND CORE_SOURCES
  data/DataFiles.cpp data/DataFiles.h
  data/DateTime.cpp data/DateTime.h
  data/Edition.cpp data/Edition.h
  data/Geo.h
  data/Helpers.cpp data/Helpers.h
  data/LazyLibrary.cpp data/LazyLibrary.h
  data/Messages.cpp data/Messages.h
  data/Ports.cpp data/Ports.h
  data/ProgramState.cpp data/ProgramState.h
  data/Real48.cpp data/Real48.h
  data/RecordFile.cpp data/RecordFile.h
  data/Round.h
  data/Settings.h
  data/TextFiles.cpp data/TextFiles.h
  data/Translation.cpp data/Translation.h
)
list(APPEND CORE_LIBRARIES ${CMAKE_DL_LIBS})
