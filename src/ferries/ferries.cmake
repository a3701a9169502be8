list(APPEND CORE_SOURCES
  ferries/TableStore.cpp ferries/TableStore.h
)
