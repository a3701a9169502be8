# The help viewer, the help pages and the edition pictures.
velmar_add_tests(ui_help_tests WIDGETS
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpFilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompiledHelpTest.cpp
)

# The pages in data/help are generated from the templates in tools/help-pages.
find_program(VELMAR_PYTHON3 python3)
if(VELMAR_PYTHON3)
  add_test(NAME help_pages_up_to_date
           COMMAND ${VELMAR_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/make-help --check)
endif()
