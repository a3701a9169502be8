# File transfer: dial-up, the FTP client stepped from the event loop, the
# proxy login forms and the transfer window.
list(APPEND CORE_SOURCES
  access/DialUp.cpp access/DialUp.h
)
