list(APPEND CORE_SOURCES
  products/PictureFiles.cpp products/PictureFiles.h
)
list(APPEND WIDGET_SOURCES
  products/PictureWindow.cpp products/PictureWindow.h
)
# PDF charts are drawn by poppler in a module loaded at the first PDF: it
# lies in <bin>/../lib/velmar, in the build tree and when installed.
set(VELMAR_MODULE_DIR ${CMAKE_BINARY_DIR}/lib/velmar)
add_library(velmar_pdf MODULE ${CMAKE_CURRENT_LIST_DIR}/PdfModule.cpp)
target_link_libraries(velmar_pdf PRIVATE Qt6::Gui PkgConfig::POPPLER)
set_target_properties(velmar_pdf PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VELMAR_MODULE_DIR} PREFIX "lib"
                      CXX_VISIBILITY_PRESET hidden)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PictureFiles.cpp PROPERTIES
                            COMPILE_DEFINITIONS "VELMAR_BUILD_MODULE_DIR=\"${VELMAR_MODULE_DIR}\"")
# Whatever uses the core may draw a PDF: the module is built with it.
cmake_language(DEFER CALL add_dependencies velmar_core velmar_pdf)
