#pragma once
// Small helpers for the plain text files the program reads.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmar {

// Text files come from Windows tools as often as from ours: UTF-8 when the
// bytes are valid UTF-8, otherwise Windows-1252/Latin-1.
QString DecodeText(const QByteArray& bytes);

// The lines of a text file (CR LF or LF), decoded as above; empty on failure.
bool ReadTextLines(const QString& path, QStringList& lines);

// The entry of dir whose name equals name without regard to letter case
// (an exact match wins); empty when there is none.
QString FindFileNoCase(const QString& dir, const QString& name);

// Writes bytes to a new file beside path and renames it over path, checking
// every write, the flush to disk and the close: on any failure the old file
// is left as it was and the new one removed.
// mode: the new file's permissions (-1: those of the file replaced, else 0666 less the umask).
bool AtomicWriteFile(const QString& path, const QByteArray& bytes, int mode = -1);

// dir with a trailing "/".
QString WithSlash(const QString& dir);

} // namespace velmar
