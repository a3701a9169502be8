list(APPEND CORE_SOURCES
  ferries/TableStore.cpp ferries/TableStore.h
  ferries/Voyage.cpp ferries/Voyage.h
  ferries/VoyagePage.cpp ferries/VoyagePage.h
)
list(APPEND WIDGET_SOURCES
  ferries/FerriesWindow.cpp ferries/FerriesWindow.h
)
