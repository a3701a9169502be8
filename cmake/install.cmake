# cmake --install build --prefix DIR lays out
#   DIR/bin/velmar                      the program (the Velmar edition)
#   DIR/bin/velmar-<edition>            a launcher link per further edition
#   DIR/lib/velmar/                     modules loaded at first use (PDF charts)
#   DIR/share/velmar/                   coastlines, lists, help pages, pictures
#   DIR/share/applications/             a desktop entry per edition
#   DIR/share/icons/hicolor/<n>x<n>/apps/  an icon per edition (velmar.png, velmar-<edition>.png)
# The program finds its files through ../share/velmar and keeps what it
# writes in the user's XDG folders (installed mode).
include(GNUInstallDirs)

install(PROGRAMS $<TARGET_FILE:Velmar> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME velmar)
# The edition is read from the name the program is started by; every key
# comes before "velma" in the order editions are tried, so "velmar-tolvek"
# runs Tolvek.
set(VELMAR_EDITIONS ostrevan tolvek dravona quessel marvindo lindsor)
foreach(edition ${VELMAR_EDITIONS})
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmar-${edition}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK velmar \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link} -> velmar\")")
endforeach()

# Modules the program loads when it first needs them (PDF charts).
install(TARGETS velmar_pdf LIBRARY DESTINATION lib/velmar)

foreach(dir coast lists help pictures)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmar)
endforeach()

foreach(edition velmar ${VELMAR_EDITIONS})
  string(SUBSTRING ${edition} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${edition} 1 -1 rest)
  if(edition STREQUAL "velmar")
    set(DESKTOP_NAME "VELMAR")
    set(name "velmar")
  else()
    set(DESKTOP_NAME "VELMAR ${first}${rest}")
    set(name "velmar-${edition}")
  endif()
  set(DESKTOP_EXEC ${name})
  set(DESKTOP_ICON ${name})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/velmar.desktop.in ${CMAKE_BINARY_DIR}/desktop/${name}.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/desktop/${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size ${VELMAR_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/${name}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()
