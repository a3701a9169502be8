# The update procedure of the data access window and signed program updates.
list(APPEND CORE_SOURCES
  access/ProgramUpdate.cpp access/ProgramUpdate.h
  access/UpdateProcedure.cpp access/UpdateProcedure.h
)
list(APPEND WIDGET_SOURCES
  access/DataAccessWindow.cpp access/DataAccessWindow.h
)

# The public key program updates must be signed for is compiled in. A release
# build names its key; any other build tree makes its own key pair once, in
# update-key/velmar-update.key, which velmar-sign-update signs with.
set(VELMAR_UPDATE_PUBLIC_KEY "" CACHE STRING
    "Ed25519 public key (64 hex digits) of signed program updates; empty: this build tree's own key pair")
set(VELMAR_UPDATE_KEY_FILE ${CMAKE_BINARY_DIR}/update-key/velmar-update.key CACHE INTERNAL "secret key of this build tree")
add_executable(velmar-update-key access/UpdateKeyTool.cpp)
target_link_libraries(velmar-update-key PRIVATE PkgConfig::SODIUM)
set(VELMAR_UPDATE_KEY_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/UpdateKeyData.cpp)
add_custom_command(OUTPUT ${VELMAR_UPDATE_KEY_SOURCE}
  COMMAND velmar-update-key "${VELMAR_UPDATE_PUBLIC_KEY}" ${VELMAR_UPDATE_KEY_FILE} ${VELMAR_UPDATE_KEY_SOURCE}
  DEPENDS velmar-update-key
  COMMENT "Public key of program updates"
  VERBATIM)
# velmar_core is made after the lists are read.
cmake_language(DEFER CALL target_sources velmar_core PRIVATE ${VELMAR_UPDATE_KEY_SOURCE})
