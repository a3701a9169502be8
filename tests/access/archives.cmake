velmar_add_tests(access_archive_tests
  ${CMAKE_CURRENT_LIST_DIR}/PackageArchiveTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupArchiveTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipCraft.h
)
# velmar-archive run as a user would.
velmar_add_tests(archive_tool_tests ${CMAKE_CURRENT_LIST_DIR}/ArchiveToolTest.cpp)
add_dependencies(archive_tool_tests velmar-archive)
