# File transfer: dial-up, the FTP client driven from the event loop, the
# proxy login forms, the transfer window and the proxy log's cabinet.
list(APPEND CORE_SOURCES
  access/DialUp.cpp access/DialUp.h
  access/FtpReplies.cpp access/FtpReplies.h
  access/CurlLibrary.cpp access/CurlLibrary.h
  access/FtpClient.cpp access/FtpClient.h
  access/TransferSession.cpp access/TransferSession.h
  access/Cabinet.cpp access/Cabinet.h
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(GCAB REQUIRED IMPORTED_TARGET libgcab-1.0)
# libcurl and libgcab are loaded at their first use (data/LazyLibrary.h):
# only their headers are needed here.
list(APPEND CORE_INCLUDE_DIRS ${CURL_INCLUDE_DIRS} ${GCAB_INCLUDE_DIRS})
list(APPEND WIDGET_SOURCES access/TransferWindow.cpp access/TransferWindow.h)
