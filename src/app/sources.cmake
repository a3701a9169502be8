list(APPEND CORE_SOURCES
  app/AppState.cpp app/AppState.h
  app/Configuration.cpp app/Configuration.h
  app/Edition.cpp app/Edition.h
  app/IniFile.cpp app/IniFile.h
  app/InstanceLock.cpp app/InstanceLock.h
  app/Messages.cpp app/Messages.h
  app/SecretStore.cpp app/SecretStore.h
  app/Settings.h
  app/Startup.cpp app/Startup.h
)
list(APPEND WIDGET_SOURCES
  app/ProgramMain.cpp app/ProgramMain.h
)
list(APPEND CORE_SOURCES app/MainMenuLogic.cpp app/MainMenuLogic.h)
list(APPEND WIDGET_SOURCES
  app/TAboutBox.cpp app/TAboutBox.h
  app/TMainform.cpp app/TMainform.h
)
