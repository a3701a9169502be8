list(APPEND CORE_SOURCES
  products/PageLayout.cpp products/PageLayout.h
)
list(APPEND WIDGET_SOURCES
  products/AbortDialog.cpp products/AbortDialog.h
  products/Preview.cpp products/Preview.h
  products/Printing.cpp products/Printing.h
)
