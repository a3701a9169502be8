list(APPEND CORE_SOURCES
  products/TextReports.cpp products/TextReports.h
  products/TextReportPages.cpp products/TextReportPages.h
)
list(APPEND WIDGET_SOURCES
  products/TextReportsWindow.cpp products/TextReportsWindow.h
  products/TextPreviewWindow.cpp products/TextPreviewWindow.h
)
