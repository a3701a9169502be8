#pragma once
// The configuration file: where it lies, reading with its defaults and
// writing it back.
#include <QString>

namespace velmar {

struct ProgramState;
enum class EditionKind;

// Path of the configuration file for this run.
QString ConfigurationPath(const ProgramState& s);

// Reads the file; true when it existed and was read to the end. On false
// the caller applies ApplyFirstRunValues (keys read before a failure keep
// their values where the first-run list leaves them alone).
bool ReadConfiguration(ProgramState& s);
// The same on a file already read; createDirectories false leaves the disk alone.
class IniFile;
bool ReadConfigurationFrom(ProgramState& s, const IniFile& ini, bool createDirectories = true);

// After a read that stopped at a key that could not be read: remembers
// which keys this run did not take over from the file, so that writing keeps
// their text in the file while their values stay as they are now.
void RememberKeysNotTakenOver(ProgramState& s);

// Writes the whole file (unless the write lock was set both at load time and
// now). Returns false, after the standard error message, when the file could
// not be written; the file on disk is then left as it was.
bool WriteConfiguration(ProgramState& s);

// The values of a first run without a file.
void ApplyFirstRunValues(ProgramState& s);

// BackupDir and UpdateDir beside the program; creates the three directories.
void SetUpDirectories(ProgramState& s);

} // namespace velmar
