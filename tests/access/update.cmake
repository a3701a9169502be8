velmar_add_tests(access_update_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProgramUpdateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateProcedureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/FtpPeer.h
)
velmar_add_tests(access_update_window_tests WIDGETS
  ${CMAKE_CURRENT_LIST_DIR}/DataAccessWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateFixtures.h
  ${CMAKE_CURRENT_LIST_DIR}/FtpPeer.h
)
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(access_update_window_tests PRIVATE Qt6::Test)
velmar_add_tests(access_sign_tool_tests ${CMAKE_CURRENT_LIST_DIR}/SignToolTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UpdateFixtures.h)
add_dependencies(access_sign_tool_tests velmar-sign-update)
