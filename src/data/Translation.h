#pragma once
// Texts of the windows in German and English, from Qt Linguist's id-based
// tables. Every window has captions ("Window.Control.Property") and messages
// ("Window.STR9"; the key's letter case does not matter).
#include <QString>

namespace velmar {

enum class Language { German, English };

// Installs the table of a language (replacing the other one); every open
// window gets a LanguageChange event. Also sets the language of date names.
bool SetLanguage(Language language);
Language CurrentLanguage();
// "49" selects German, every other code English.
Language LanguageForCode(const QString& code);

// A message by window and key: Text("Mainform", "Str9").
QString Text(const char* window, const QString& key);
// A caption: Caption("Mainform", "MMlabel1") is the control's "Caption".
QString Caption(const char* window, const char* control, const char* property = "Caption");
// Whether Qt's own dialogs got a table for the active language.
bool QtDialogsTranslated();
// Whether the active table holds the id.
bool HasText(const QString& id);

} // namespace velmar
