#pragma once
// The station choice kept from one run to the next: one station name a line
// in a selection file beside the program.
#include "data/RecordFile.h"

#include <QString>
#include <QStringList>

namespace velmar {

// "Auswahl2.txt" for outlooks, "Aktselect.txt" in the presentation mode,
// else "Auswahl.txt". Files are looked up without regard to letter case.
QString SelectionFileName(bool outlook, bool presentation);

// The file to read: in the user's folder, else beside the program (either
// spelling); empty when there is none.
QString FindSelectionFile(const QString& userDir, const QString& programDir, const QString& name);

// The names of the file, blank lines left out, each cut to 12 characters.
QStringList ReadSelectionNames(const QString& path);

// The first point whose name contains the text; -1 for none (and for an
// empty text, which would match every point).
int FindStationByName(const StationList& list, const QString& text);

// Writes the names (cut to 12 characters) over the file in `userDir`, under
// the spelling already there; with no names the file is deleted. False on
// a write failure.
bool WriteSelectionNames(const QString& userDir, const QString& name, const QStringList& names);

} // namespace velmar
