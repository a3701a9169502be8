/*
 * Helpers for reading and replacing plain text files. DecodeText chooses UTF-8 or Latin-1 for a
 * whole buffer, and ReadTextLines builds on it. FindFileNoCase and WithSlash resolve a name inside
 * a directory. AtomicWriteFile replaces a file through a temporary file beside it.
 */
#include "data/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmar {

QString DecodeText(const QByteArray& bytes)
{
    // The decoder is stateless and used only once, so hasError reports on this buffer alone. One
    // invalid sequence anywhere sends the whole buffer to Latin-1; a lone byte 0xE4, for example,
    // becomes "ä".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bytes);
    if (!utf8.hasError()) return s;
    return QString::fromLatin1(bytes);
}

bool ReadTextLines(const QString& path, QStringList& lines)
{
    lines.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString text = DecodeText(f.readAll());
    // Splitting on LF and then chopping one trailing CR handles CRLF and LF alike: "a\r\nb\n"
    // gives "a", "b" once the final empty piece is dropped.
    lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return true;
}

QString FindFileNoCase(const QString& dir, const QString& name)
{
    const QString d = WithSlash(dir);
    // The exact name is tried first, so it wins over entries that differ only in letter case.
    if (QFileInfo(d + name).isFile()) return d + name;
    const QStringList entries = QDir(d).entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return d + e;
    return {};
}

bool AtomicWriteFile(const QString& path, const QByteArray& bytes, int mode)
{
    const QByteArray target = QFile::encodeName(path);
    // mkstemp replaces the six X's. The temporary file lies in the target's directory, so the
    // later rename stays on one filesystem and swaps the name in one step.
    QByteArray temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // Keep the permissions of the file being replaced (a new file gets 0644 under the umask).
    struct stat st {};
    if (mode >= 0) ::fchmod(fd, static_cast<mode_t>(mode));
    else if (::stat(target.constData(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    else {
        // The umask can only be read by setting it, so it is set to 0 and restored at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    bool ok = true;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        // An interrupted write is retried. A short write continues from the first byte not yet
        // written.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else {
            p += n;
            left -= n;
        }
    }
    // The data reaches the disk before the rename, so the name never points to a half-written
    // file. On any failure the temporary file is unlinked and the target stays as it was.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.constData(), target.constData()) != 0) ok = false;
    if (!ok) ::unlink(temp.constData());
    return ok;
}

QString WithSlash(const QString& dir)
{
    // An empty dir stays empty, so a name appended to it stays a relative path.
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/'))) return dir;
    return dir + QLatin1Char('/');
}

} // namespace velmar
