/*
 * Keeps station choices as files of names, one per line, and matches a typed name to a forecast
 * point. Reading looks first in the user's folder, then beside the program, ignoring letter case;
 * writing always goes to the user's folder.
 */
#include "route/StationSelection.h"

#include "data/TextFiles.h"

#include <QFile>

namespace velmar {

QString SelectionFileName(bool outlook, bool presentation)
{
    if (outlook) return QStringLiteral("Auswahl2.txt");
    return presentation ? QStringLiteral("Aktselect.txt") : QStringLiteral("Auswahl.txt");
}

QString FindSelectionFile(const QString& userDir, const QString& programDir, const QString& name)
{
    QString found = FindFileNoCase(userDir, name);
    // The program folder is searched only when it differs from the user's folder.
    if (found.isEmpty() && programDir != userDir) found = FindFileNoCase(programDir, name);
    return found;
}

QStringList ReadSelectionNames(const QString& path)
{
    QStringList names, lines;
    // A missing path or an unreadable file gives an empty list, just like an empty file.
    if (path.isEmpty() || !ReadTextLines(path, lines)) return names;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty()) names << line.left(12);
    return names;
}

int FindStationByName(const StationList& list, const QString& text)
{
    if (text.trimmed().isEmpty()) return -1;
    for (int i = 0; i < list.Count(); ++i)
        if (list.At(i).StationName.contains(text)) return i;
    return -1;
}

bool WriteSelectionNames(const QString& userDir, const QString& name, const QStringList& names)
{
    const QString existing = FindFileNoCase(userDir, name);
    const QString path = existing.isEmpty() ? WithSlash(userDir) + name : existing;
    // With no names, success means that no file remains.
    if (names.isEmpty()) return !QFile::exists(path) || QFile::remove(path);
    QString text;
    for (const QString& n : names) text += n.left(12) + QStringLiteral("\r\n");
    // CR LF line ends, Latin-1 bytes, written atomically.
    return AtomicWriteFile(path, text.toLatin1());
}

} // namespace velmar
