# The area windows of Marvindo and Lindsor; maps and outlines made by
# tools/make-region-maps.
list(APPEND CORE_SOURCES
  app/RegionChoice.cpp app/RegionChoice.h
  app/RegionAreas.cpp
)
list(APPEND WIDGET_SOURCES
  app/RegionWindow.cpp app/RegionWindow.h
)
file(GLOB VELMAR_REGION_MAPS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/regions/*.png)
set(VELMAR_REGION_MAP_BASE ${CMAKE_CURRENT_LIST_DIR}/regions)
if(NOT VELMAR_FUZZ)
  # The windows' library is made after the lists are read.
  cmake_language(DEFER CALL qt_add_resources velmar_widgets "region_maps" PREFIX "/regions"
                 BASE "${VELMAR_REGION_MAP_BASE}" FILES ${VELMAR_REGION_MAPS})
endif()
