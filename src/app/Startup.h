#pragma once
// Start-up before any window: edition, directories, configuration, language,
// lists and colours.
#include <QString>

namespace velmar {

struct ProgramState;

// The executable as invoked: argv[0] made absolute without resolving
// symbolic links (a launcher link counts by its own name and directory).
QString InvokedExecutablePath(const QString& argv0);

// Telephone country code of a locale's territory ("49" Germany, "43"
// Austria, "44" United Kingdom ...); empty when unknown.
QString CountryCallingCode(const QString& localeName);

struct StartupOptions {
    QString executablePath;    // as returned by InvokedExecutablePath
    int argumentCount = 0;     // command-line arguments after the program name
    QString configDir;         // per-user configuration directory
    QString localeName;        // system locale, e.g. "de_DE"
    QString dataHome;          // per-user data directory (installed mode)
};

// Where the program's files lie: installed (read-only in <prefix>/bin, files
// in <prefix>/share/velmar, user files in dataHome) or portable (everything
// beside the executable).
struct ProgramLayout {
    bool installed = false;
    QString programDir; // read-only program files, ends with "/"
    QString userDir;    // files the program writes, ends with "/"
};
ProgramLayout DetectLayout(const QString& executablePath, const QString& dataHome);

// Steps up to the single-instance check. False when the executable name
// holds no edition key: the program then ends silently.
bool StartUp(ProgramState& s, const StartupOptions& options);

} // namespace velmar
