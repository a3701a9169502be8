velmar_add_tests(sequence_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/PictureSequenceTest.cpp)
