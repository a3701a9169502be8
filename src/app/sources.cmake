list(APPEND CORE_SOURCES
  app/Configuration.cpp app/Configuration.h
  app/IniFile.cpp app/IniFile.h
  app/InstanceLock.cpp app/InstanceLock.h
  app/MainMenuLogic.cpp app/MainMenuLogic.h
  app/SecretStore.cpp app/SecretStore.h
  app/Startup.cpp app/Startup.h
)
list(APPEND WIDGET_SOURCES
  app/AboutBox.cpp app/AboutBox.h
  app/MainMenuWindow.cpp app/MainMenuWindow.h
  app/ProgramMain.cpp app/ProgramMain.h
)
