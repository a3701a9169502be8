list(APPEND CORE_SOURCES
  products/PictureSequence.cpp products/PictureSequence.h
)
list(APPEND WIDGET_SOURCES
  products/SequenceWindow.cpp products/SequenceWindow.h
)
