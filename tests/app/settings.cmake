velmar_add_tests(settings_dialog_tests WIDGETS ${CMAKE_CURRENT_LIST_DIR}/SettingsDialogTest.cpp)
