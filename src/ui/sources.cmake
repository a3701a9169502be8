list(APPEND WIDGET_SOURCES
  ui/DialogSink.cpp ui/DialogSink.h
  ui/GuardedApplication.cpp ui/GuardedApplication.h
)
# The German and English tables, compiled with lrelease into the core library.
set(VELMAR_TS_FILES
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/translations/velmar_de.ts
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/translations/velmar_en.ts)
