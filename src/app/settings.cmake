list(APPEND CORE_SOURCES app/SettingsLogic.cpp app/SettingsLogic.h)
list(APPEND WIDGET_SOURCES app/SettingsDialog.cpp app/SettingsDialog.h)
