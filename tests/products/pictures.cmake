velmar_add_tests(pictures_tests WIDGETS
  ${CMAKE_CURRENT_LIST_DIR}/PictureFilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureWindowTest.cpp
)
