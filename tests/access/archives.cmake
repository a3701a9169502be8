velmar_add_tests(access_archive_tests
  ${CMAKE_CURRENT_LIST_DIR}/PackageArchiveTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackupArchiveTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipCraft.h
)
