velmar_add_tests(access_update_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProgramUpdateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateProcedureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/FtpPeer.h
)
