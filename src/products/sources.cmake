list(APPEND CORE_SOURCES
  products/PageLayout.cpp products/PageLayout.h
)
list(APPEND WIDGET_SOURCES
  products/PrintAbortDialog.cpp products/PrintAbortDialog.h
  products/PagePreview.cpp products/PagePreview.h
  products/Printing.cpp products/Printing.h
)
