list(APPEND CORE_SOURCES
  products/PictureFiles.cpp products/PictureFiles.h
)
list(APPEND WIDGET_SOURCES
  products/PictureWindow.cpp products/PictureWindow.h
)
# PDF charts are drawn by poppler; linked once the core library exists.
cmake_language(DEFER CALL target_link_libraries velmar_core PUBLIC PkgConfig::POPPLER)
