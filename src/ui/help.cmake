# The help viewer (help pages in data/help, edition pictures in data/pictures).
list(APPEND WIDGET_SOURCES
  ui/HelpViewer.cpp ui/HelpViewer.h
)
