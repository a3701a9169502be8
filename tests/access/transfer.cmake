velmar_add_tests(access_transfer_tests
  ${CMAKE_CURRENT_LIST_DIR}/DialUpTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RepliesTest.cpp
)
velmar_add_tests(access_session_tests
  ${CMAKE_CURRENT_LIST_DIR}/TransferTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FtpPeer.h
)
velmar_add_tests(access_window_tests WIDGETS
  ${CMAKE_CURRENT_LIST_DIR}/TransferWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FtpPeer.h
)
velmar_add_tests(access_fetch_tool_tests
  ${CMAKE_CURRENT_LIST_DIR}/FetchToolTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FtpPeer.h
)
add_dependencies(access_fetch_tool_tests velmar-fetch)
velmar_add_tests(access_proxy_tests
  ${CMAKE_CURRENT_LIST_DIR}/ProxyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FtpPeer.h
)
