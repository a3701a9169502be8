velmar_add_tests(access_transfer_tests
  ${CMAKE_CURRENT_LIST_DIR}/DialUpTest.cpp
)
velmar_add_tests(access_session_tests
  ${CMAKE_CURRENT_LIST_DIR}/TransferTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FtpPeer.h
)
