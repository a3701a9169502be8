# The help viewer (help pages in data/help, edition pictures in data/pictures)
# and compiled help files (.chm) through chmlib.
find_library(CHM_LIBRARY chm REQUIRED)
find_path(CHM_INCLUDE_DIR chm_lib.h REQUIRED)
list(APPEND CORE_SOURCES ui/ChmArchive.cpp ui/ChmArchive.h)
list(APPEND CORE_LIBRARIES ${CHM_LIBRARY})
list(APPEND WIDGET_SOURCES
  ui/HelpViewer.cpp ui/HelpViewer.h
)
