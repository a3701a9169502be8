# Zip packages (libzip), the backup archive (zlib) and what they share.
list(APPEND CORE_SOURCES
  access/ArchiveFiles.cpp access/ArchiveFiles.h
  access/BackupArchive.cpp access/BackupArchive.h
  access/PackageArchive.cpp access/PackageArchive.h
)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
pkg_check_modules(ZLIB_PC REQUIRED IMPORTED_TARGET GLOBAL zlib)
# velmar_core is made after the lists are read: link it once it exists.
cmake_language(DEFER CALL target_link_libraries velmar_core PUBLIC PkgConfig::LIBZIP PkgConfig::ZLIB_PC)
